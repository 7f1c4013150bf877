/*
 * Puts a ParameterSlider in a property panel row, moves the slider's help key to the row and makes
 * the row ask for hover help in its own name.
 */
#include "ParameterPropertyComp.h"

#include "HelpRenderer.h"
#include "Parameter.h"

namespace
{
constexpr int rowHeight = 20;

juce::String titleOf(Parameter* p)
{
    return p != nullptr ? p->getTitle() : juce::String();
}
}

ParameterPropertyComp::ParameterPropertyComp(Parameter* p)
    : juce::PropertyComponent(titleOf(p), rowHeight), slider(p, titleOf(p), true)
{
    // The slider's constructor gave it the same key, so it is cleared to leave the row as the one
    // match.
    slider.setComponentID({});
    if (p != nullptr)
        setComponentID(p->getDocKey());
    // Placed by the property component's own layout, at the look's content position.
    addAndMakeVisible(slider);
}

std::unique_ptr<juce::Component> ParameterPropertyComp::createHelpComponent()
{
    return slider.createHelpComponent();
}

void ParameterPropertyComp::mouseEnter(const juce::MouseEvent&)
{
    HelpRenderer::requestHelpFor(this, this, true);
}

void ParameterPropertyComp::mouseExit(const juce::MouseEvent&)
{
    HelpRenderer::requestHelpFor(nullptr, this, true);
}
