#include "MultiFXChainElement.h"

#include "MultiFXChainElemtGUI.h"
#include "MultiFXEditor.h"
#include "MultiFXEditorII.h"
#include "MultiFXGUI.h"
#include "ParameterPropertyComp.h"

// MultiFXChainElement's view hooks, kept beside the views they make so that the DSP needs no interface header.

std::unique_ptr<juce::Component> MultiFXChainElement::createEditor(std::unique_ptr<juce::Component> previous)
{
    previous.reset();
    return std::make_unique<MultiFXGUI>(this, 0);
}

std::unique_ptr<juce::Component> MultiFXChainElement::createContextEditor()
{
    // An own editor that is a parameter grid takes the grid's place; any other kind has none here.
    auto custom = createCustomEditor();
    std::unique_ptr<MultiFXEditor> grid(dynamic_cast<MultiFXEditor*>(custom.get()));
    if (grid != nullptr)
        custom.release();
    return std::make_unique<MultiFXEditorII>(this, std::move(grid));
}

std::unique_ptr<juce::Component> MultiFXChainElement::createListRowComponent()
{
    return std::make_unique<MultiFXChainElemtGUI>(this);
}

juce::Array<juce::PropertyComponent*> MultiFXChainElement::getPropertyComponents()
{
    return { new ParameterPropertyComp(&mono) };
}
