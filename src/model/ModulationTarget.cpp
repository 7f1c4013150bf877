#include "ModulationTarget.h"

void ModulationTarget::writeToXml(juce::XmlElement& element, int)
{
    element.createNewChildElement("modulations");
}

void ModulationTarget::readFromXml(const juce::XmlElement& element, int, ZOLTHistory*)
{
    if (auto* modulations = element.getChildByName("modulations"))
        pendingModulations = std::make_unique<juce::XmlElement>(*modulations);
}
