#pragma once

#include <JuceHeader.h>

#include "AudioItemComp.h"

class MultiFXChainElement;

// The row of an element in a chain of elements. This program builds no chain, so the row only keeps its
// element and the height of one row.
class MultiFXChainElemtGUI : public AudioItemComp
{
public:
    explicit MultiFXChainElemtGUI(MultiFXChainElement* element);
    ~MultiFXChainElemtGUI() override;

    MultiFXChainElement* getElement() const;

private:
    juce::WeakReference<MultiFXChainElement> element;

    JUCE_DECLARE_NON_COPYABLE(MultiFXChainElemtGUI)
};
