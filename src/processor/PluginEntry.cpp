#include <JuceHeader.h>

#include "Brevalto.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    auto* frame = new MultiFxFrame();
    // The product links itself to the frame, which owns it from then on.
    new MultiFxProduct(frame, new Brevalto::Factory());
    return frame;
}
