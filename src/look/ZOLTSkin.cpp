#include "ZOLTSkin.h"

#include "Parameter.h"
#include "StoredXml.h"

bool ZOLTSkin::loadFromFile(const juce::File& file)
{
    auto root = StoredXml::parseFile(file);
    if (root == nullptr)
        return false;
    skinFile = file;
    baseBounds = juce::Rectangle<int>::fromString(root->getStringAttribute("bounds"));
    boundParameters.clear();
    ++numLoads;
    sendChangeMessage();
    return true;
}

void ZOLTSkin::bindParameters(const juce::Array<Parameter*>& parameters)
{
    boundParameters.clear();
    for (auto* p : parameters)
        boundParameters.add(p);
}

void ZOLTSkin::setScale(double newScale, bool notifyAll)
{
    if (! std::isfinite(newScale))
        return;
    scale = juce::jlimit(0.2, 5.0, newScale);
    if (notifyAll)
        sendChangeMessage();
}

juce::Array<juce::PropertyComponent*> ZOLTSkin::getPropertyComponents()
{
    juce::Value shown(skinFile.getParentDirectory().getFileName());
    return { new juce::TextPropertyComponent(shown, "skin", 200, false, false) };
}
