#pragma once

#include <JuceHeader.h>

class LayoutSlotProvider;

// A component that the layout store places over the layout slot of its name in every editor window. The
// store knows it by a weak reference; the overlay remembers the provider whose slot it covers.
class OverLayComponent : public juce::Component
{
public:
    void setProvider(LayoutSlotProvider* newProvider);
    LayoutSlotProvider* getProvider() const;

private:
    juce::WeakReference<LayoutSlotProvider> provider;
};
