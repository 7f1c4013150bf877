#pragma once

#include <JuceHeader.h>

namespace livetone
{
// The centre of a comp of the shipped default skin, in the editor's coordinates: the panel is scaled to the
// editor's width and sits below the toolbar, the help bar below it.
inline bool knobCentre(const juce::String& id, int editorWidth, int editorHeight, int& x, int& y)
{
    const auto file = juce::File(HALVORK_STANDALONE_PATH).getSiblingFile("ZOLT/Halvork/skins/default/skin.zoltskin");
    const auto skin = juce::parseXML(file);
    if (skin == nullptr)
        return false;
    const auto bounds = juce::StringArray::fromTokens(skin->getStringAttribute("bounds"), " ", {});
    const double scale = (double) editorWidth / bounds[2].getDoubleValue();
    const double panelHeight = bounds[3].getDoubleValue() * scale;
    const double toolbar = (editorHeight - panelHeight) / 2.0;
    for (auto* comp : skin->getChildByName("comps")->getChildIterator())
        if (comp->getStringAttribute("id") == id)
        {
            const auto area = juce::StringArray::fromTokens(comp->getStringAttribute("graphicarea"), " ", {});
            x = juce::roundToInt((area[0].getDoubleValue() + area[2].getDoubleValue() / 2) * scale);
            y = juce::roundToInt(toolbar + (area[1].getDoubleValue() + area[3].getDoubleValue() / 2) * scale);
            return true;
        }
    return false;
}
} // namespace livetone
