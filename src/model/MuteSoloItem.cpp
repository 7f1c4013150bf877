/*
 * Holds an item's two flags and its place in a set. Changes of state or membership go through
 * tellSet, which calls the set first and the item's own change listeners second.
 */
#include "MuteSoloItem.h"

MuteSoloItem::~MuteSoloItem()
{
    // The set holds plain pointers, so a dying item has to take itself out.
    if (auto* set = muteSoloSet.get())
        set->getItems().removeAllInstancesOf(this);
}

void MuteSoloItem::writeToXml(juce::XmlElement& element, int)
{
    element.setAttribute("muted", muted ? 1 : 0);
    element.setAttribute("soloed", soloed ? 1 : 0);
}

void MuteSoloItem::readFromXml(const juce::XmlElement& element, int, ZOLTHistory*)
{
    setSoloed(element.getBoolAttribute("soloed", false));
    setMuted(element.getBoolAttribute("muted", false));
}

void MuteSoloItem::tellSet()
{
    if (auto* set = muteSoloSet.get())
        set->itemsChanged();
    sendChangeMessage();
}

void MuteSoloItem::setMuted(bool shouldBeMuted)
{
    if (shouldBeMuted == muted)
        return;
    muted = shouldBeMuted;
    tellSet();
}

void MuteSoloItem::setSoloed(bool shouldBeSoloed)
{
    auto* set = muteSoloSet.get();
    const bool exclusive = set != nullptr && set->isExclusiveSolo();

    if (shouldBeSoloed && exclusive)
    {
        // This item is cleared along with the others, then set again below. In a set of A (soloed)
        // and B, soloing B tells the set three times: B off, A off, B on.
        auto& items = set->getItems();
        for (int i = items.size(); --i >= 0;)
        {
            if (auto* other = items[i])
            {
                other->soloed = false;
                other->tellSet();
            }
        }
    }

    if (shouldBeSoloed != soloed || exclusive)
    {
        soloed = shouldBeSoloed;
        tellSet();
    }
}

void MuteSoloItem::setMuteSoloSet(MuteSoloSet* set)
{
    if (auto* old = muteSoloSet.get())
    {
        // Leaves before telling, so the old set no longer counts this item; the reference still
        // points to that set for tellSet.
        old->getItems().removeAllInstancesOf(this);
        tellSet();
    }
    muteSoloSet = set;
    if (set != nullptr)
    {
        set->getItems().addIfNotAlreadyThere(this);
        tellSet();
    }
}
