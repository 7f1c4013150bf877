/*
 * Makes a parameter slider accept dragged modulation sources. The check during a drag and the drop
 * itself both get their sources from getDraggedSources(), so they agree on what counts as one. The
 * parameter decides on acceptance and makes the connections, recording them in the history.
 */
#include "ToolbarSlider.h"

#include "DraggableObject.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "ModulationSource.h"
#include "Parameter.h"
#include "ZOLTHistory.h"

// ParameterSlider is the first base and so is constructed first; the Component handed to the
// drop-target base therefore already exists.
ToolbarSlider::ToolbarSlider(Parameter* parameter, const juce::String& nameToShow, bool shouldShowValue)
    : ParameterSlider(parameter, nameToShow, shouldShowValue),
      GrovlinDragAndDropTarget(static_cast<juce::Component&>(*this))
{
}

ToolbarSlider::~ToolbarSlider() = default;

juce::Array<ModulationSource*> ToolbarSlider::getDraggedSources(GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    if (dragComponent == nullptr)
        return {};
    return dragComponent->getDraggedItemsOfKind<ModulationSource>();
}

bool ToolbarSlider::acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    const auto sources = getDraggedSources(dragComponent);
    // Covers a null drag component too, since getDraggedSources() answers that with an empty list.
    if (sources.isEmpty())
        return false;
    auto* p = getParameter();
    return p != nullptr && p->acceptsSources(sources, false);
}

void ToolbarSlider::itemComponentDropped(int, int, GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    // Files from the desktop arrive here without asking first: a drop that brings no source changes nothing
    // and opens no transaction.
    const auto sources = getDraggedSources(dragComponent);
    auto* p = getParameter();
    if (sources.isEmpty() || p == nullptr)
        return;
    auto* history = ZOLTHistory::findForAndBeginTransaction("add modulation", this);
    p->connectSources(sources, 0, history);
}

void ToolbarSlider::paintOverChildren(juce::Graphics& g)
{
    // The slider's own overlay goes first so that the drop zones lie on top of it.
    ParameterSlider::paintOverChildren(g);
    paintDropZones(g);
}
