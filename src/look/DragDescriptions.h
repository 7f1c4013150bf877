#pragma once

// The descriptions that drags inside the editor carry; targets compare them exactly.
struct DragDescriptions
{
    // An internal drag whose payload sits in the tree-item drag component.
    static constexpr const char* itemDragComponent = "zoltdndsource";
    static constexpr const char* treeItems = "pimseytreeitem";
    static constexpr const char* pluginChainElement = "pluginchainelement";
    static constexpr const char* browserFiles = "browserfiles";
    static constexpr const char* droppedObject = "zoltdndobject";
};
