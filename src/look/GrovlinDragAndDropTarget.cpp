/*
 * Adds tree-item drags and named drop zones to the basic target. It listens to its owner to join a
 * container once the owner has a parent chain leading to one. During a drag, itemDragMove picks
 * the hovered zone and paintDropZones shows it; a drop goes through the shared drag component to
 * itemComponentDropped or to the base class. Hit-testing and painting both use getEffectiveZones,
 * so they work on the same areas.
 */
#include "GrovlinDragAndDropTarget.h"

#include "DragDescriptions.h"
#include "GrovlinTreeItemDragAndDropComponent.h"
#include "PimseyLook.h"
#include "TaggedItemHandler.h"
#include "ZOLTHistory.h"

GrovlinDragAndDropTarget::GrovlinDragAndDropTarget(juce::Component& ownerComponent)
    : AudioDragAndDropTarget(ownerComponent), defaultZone(std::make_unique<DropZone>(juce::String(), juce::Rectangle<int>()))
{
    ownerComponent.addComponentListener(this);
}

GrovlinDragAndDropTarget::~GrovlinDragAndDropTarget()
{
    if (auto* c = getOwner())
        c->removeComponentListener(this);
}

bool GrovlinDragAndDropTarget::isInterestedInDragSource(const SourceDetails& details)
{
    const auto description = details.description.toString();
    // This answer depends on the items being carried, so it is worked out on each call and leaves
    // cachedInterest untouched.
    if (description == DragDescriptions::itemDragComponent)
        return acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent::getInstance());

    cachedInterest = acceptsTreeItems() && description == DragDescriptions::treeItems;
    if (description == DragDescriptions::pluginChainElement)
        cachedInterest = acceptsPluginChainElements();
    return cachedInterest;
}

void GrovlinDragAndDropTarget::itemDragEnter(const SourceDetails&)
{
    if (auto* c = getOwner())
        c->repaint();
}

void GrovlinDragAndDropTarget::itemDragMove(const SourceDetails& details)
{
    // Between zones the last hovered one stays lit, and movement within a zone causes no repaint.
    auto* zone = findZoneAt(details.localPosition);
    if (zone != nullptr && zone != hoveredZone.get())
        setHoveredZone(zone);
}

void GrovlinDragAndDropTarget::itemDragExit(const SourceDetails&)
{
    setHoveredZone(nullptr);
}

void GrovlinDragAndDropTarget::itemDropped(const SourceDetails& details)
{
    auto* dragComponent = GrovlinTreeItemDragAndDropComponent::getInstance();
    // The history must be set before the drop is handled, so that it is already there when
    // itemComponentDropped runs.
    dragComponent->setUndoHistory(ZOLTHistory::findFor(getOwner()));

    const auto description = details.description.toString();
    if (description == DragDescriptions::itemDragComponent || description == DragDescriptions::treeItems)
        itemComponentDropped(details.localPosition.x, details.localPosition.y, dragComponent);
    else
        AudioDragAndDropTarget::itemDropped(details);

    // Comes after either branch, once the drop handler is done with the drag component.
    dragComponent->notifyDropFinished();
    endHighlighting();
}

void GrovlinDragAndDropTarget::componentParentHierarchyChanged(juce::Component& component)
{
    // A target that has a container keeps it when its owner moves to another parent; it looks
    // again only if that container is gone.
    if (&component == getOwner() && getContainer() == nullptr)
        setContainer(AudioDragAndDropContainer::findOutermostContainerFor(&component));
}

bool GrovlinDragAndDropTarget::acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent)
{
    // The handler interface may come from a subclass, hence the cast across; a target without it
    // accepts no such drag.
    auto* handler = dynamic_cast<TaggedItemHandler*>(this);
    return handler != nullptr && dragComponent != nullptr && dragComponent->hasItemAcceptedBy(handler);
}

DropZone* GrovlinDragAndDropTarget::findZoneAt(juce::Point<int> position)
{
    const auto effective = getEffectiveZones();
    // Searching from the end lets the later zone win where two overlap.
    for (int i = effective.size(); --i >= 0;)
        if (effective[i]->area.contains(position))
            return effective[i];
    return nullptr;
}

juce::Array<DropZone*> GrovlinDragAndDropTarget::getEffectiveZones()
{
    if (! zones.isEmpty())
        return zones;
    // Refreshed on each call because the owner may have been resized. The zone object itself stays
    // the same, so comparisons with hoveredZone still hold.
    if (auto* c = getOwner())
        defaultZone->area = c->getLocalBounds();
    return { defaultZone.get() };
}

void GrovlinDragAndDropTarget::paintDropZones(juce::Graphics& g)
{
    auto* c = getOwner();
    if (! dragInProgress || c == nullptr)
        return;

    const auto& look = *PimseyLook::getInstance();
    // An unwilling target is shaded as a whole and shows no zones.
    if (! dragOfInterest)
    {
        g.setColour(look.shadeColour);
        g.fillRect(c->getLocalBounds());
        return;
    }

    const auto effective = getEffectiveZones();
    for (int i = effective.size(); --i >= 0;)
    {
        const auto* zone = effective[i];
        const auto hovered = zone == hoveredZone.get();
        // The hovered zone gets twice the tint of the others.
        g.setColour(look.accentColour.withAlpha(hovered ? 0.666f : 0.333f));
        g.fillRect(zone->area);
        g.drawRect(zone->area, 1);
        // The name in the tint itself would vanish into the tinted area: it is written in the text colour.
        g.setColour(look.textColour.withAlpha(hovered ? 1.0f : 0.666f));
        g.setFont(look.getFontForBox((float) zone->area.getWidth(), (float) zone->area.getHeight()));
        g.drawFittedText(zone->name, zone->area, juce::Justification::centred, 2);
    }
}
