#pragma once

#include <JuceHeader.h>

#include "DraggableObject.h"
#include "NamedObject.h"

// A dragged reference to something stored elsewhere, identified by a kind (the tag type) and a key.
class TaggedItemBase : public virtual NamedObject, public virtual DraggableObject
{
public:
    ~TaggedItemBase() override = default;
    juce::String getIconName() override = 0;
    virtual void reservedHook3() {}
    // Called on the last dragged payload once its drop has been handled.
    virtual void dropFinished() {}
    virtual juce::String getTagType() = 0;
    virtual juce::File getTagValue() = 0;
    // A new payload equal to this one; the caller owns it.
    virtual std::unique_ptr<TaggedItemBase> clone() = 0;
    virtual bool doesNotMatch(TaggedItemBase& other) { return ! matches(other); }
    // Equal values and equal types, both compared exactly.
    virtual bool matches(TaggedItemBase& other);

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(TaggedItemBase)
};
