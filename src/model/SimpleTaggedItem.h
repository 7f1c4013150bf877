#pragma once

#include <JuceHeader.h>

#include "SimpleNamableObject.h"
#include "TaggedItemBase.h"

// The concrete tagged payload: the file that holds the dragged thing, with its kind and a name.
class SimpleTaggedItem : public TaggedItemBase, public SimpleNamableObject
{
public:
    SimpleTaggedItem(const juce::File& tagValue, const juce::String& tagType, const juce::String& itemName);
    ~SimpleTaggedItem() override = default;

    juce::String getIconName() override { return "star"; }
    juce::String getTagType() override { return tagType; }
    juce::File getTagValue() override { return tagValue; }
    std::unique_ptr<TaggedItemBase> clone() override;

private:
    juce::String tagType;
    juce::File tagValue;
};
