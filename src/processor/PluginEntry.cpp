#include <JuceHeader.h>

#include <type_traits>

#include "Brevalto.h"
#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "XmlAbleFactory.h"

namespace
{
// The channel strip's factory, once it is a factory of stored objects; until then the product has no element
// and passes audio through.
template <class Factory>
XmlAbleFactory* makeElementFactory()
{
    if constexpr (std::is_base_of_v<XmlAbleFactory, Factory>)
        return new Factory();
    else
        return nullptr;
}
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    auto* frame = new MultiFxFrame();
    // The product links itself to the frame, which owns it from then on.
    new MultiFxProduct(frame, makeElementFactory<Brevalto::Factory>());
    return frame;
}
