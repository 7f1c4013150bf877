/*
 * Declares a UI source that can be asked whether it takes a tagged payload and be given one;
 * unless overridden, it offers no component.
 */
#pragma once

#include <JuceHeader.h>

#include "UISource.h"

class TaggedItemBase;

// A receiver of dropped tagged payloads.
class TaggedItemHandler : public UISource
{
public:
    std::unique_ptr<juce::Component> createComponent() override { return nullptr; }
    virtual bool canHandle(TaggedItemBase* item) = 0;
    virtual void handleItem(TaggedItemBase* item) = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(TaggedItemHandler)
};
