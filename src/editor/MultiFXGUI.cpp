#include "MultiFXGUI.h"

#include "MultiFXChainElement.h"
#include "ParameterSlider.h"
#include "PimseyLook.h"

MultiFXGUI::MultiFXGUI(MultiFXChainElement* e, int) : element(e)
{
    if (e != nullptr)
        e->addChangeListener(this);
    addAndMakeVisible(moreButton);
    moreButton.addListener(this);
    changeListenerCallback(nullptr);
}

MultiFXGUI::~MultiFXGUI()
{
    if (auto* e = element.get())
        e->removeChangeListener(this);
    moreButton.removeListener(this);
}

std::unique_ptr<ParameterSlider> MultiFXGUI::createSlider(Parameter* parameter)
{
    return std::make_unique<ParameterSlider>(parameter, juce::String(), false);
}

void MultiFXGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    auto* e = element.get();
    if (e == nullptr)
        return;
    for (int i = sliders.size(); --i >= 0;)
        sliders.remove(i);

    const auto quick = e->getQuickParameters();
    moreButton.setVisible(false);
    // Made from the last parameter to the first; the array keeps parameter order for the layout.
    for (int i = quick.size(); --i >= 0;)
    {
        auto* slider = sliders.insert(0, createSlider(quick[i]).release());
        addAndMakeVisible(slider);
    }

    const int h = (int) (PimseyLook::rowSize * 1.2);
    const int w = h * sliders.size();
    if (getWidth() == w && getHeight() == h)
        resized();
    else
        setSize(w, h);
}

void MultiFXGUI::resized()
{
    const int h = getHeight();
    for (int i = 0; i < sliders.size(); ++i)
        sliders.getUnchecked(i)->setBounds(i * h, 0, h, h);
}
