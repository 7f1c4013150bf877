#include "ZOLTSkin.h"

#include "Parameter.h"

void ZOLTSkin::loadFromXml(const juce::XmlElement& root)
{
    boundParameters.clear();
    Skin::loadFromXml(root);
    ++numLoads;
}

void ZOLTSkin::bindParameters(const juce::Array<Parameter*>& parameters)
{
    boundParameters.clear();
    for (auto* p : parameters)
        boundParameters.add(p);
}
