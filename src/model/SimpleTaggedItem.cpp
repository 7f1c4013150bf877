/*
 * Builds a file payload and clones it by passing its value, type and current name through the
 * constructor again.
 */
#include "SimpleTaggedItem.h"

SimpleTaggedItem::SimpleTaggedItem(const juce::File& value, const juce::String& type, const juce::String& itemName)
    : tagType(type), tagValue(value)
{
    setName(itemName);
}

std::unique_ptr<TaggedItemBase> SimpleTaggedItem::clone()
{
    return std::make_unique<SimpleTaggedItem>(tagValue, tagType, getName());
}
