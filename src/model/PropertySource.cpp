#include "PropertySource.h"

void PropertySource::addPropertiesToPanel(juce::PropertyPanel& panel)
{
    addPropertySection(panel, getPropertyComponents(), getPropertySectionName());
}

void PropertySource::addPropertySection(juce::PropertyPanel& panel, const juce::Array<juce::PropertyComponent*>& components,
                                        const juce::String& sectionName)
{
    if (components.isEmpty())
        return;

    for (auto* c : components)
    {
        c->setPreferredHeight(20);
        c->setOpaque(false);
        c->setColour(juce::PropertyComponent::labelTextColourId, juce::Colours::white);
        for (auto* child : c->getChildren())
            child->setOpaque(false);
    }
    panel.addSection(sectionName, components, true);
}
