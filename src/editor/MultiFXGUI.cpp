#include "MultiFXGUI.h"

#include "MultiFXChainElement.h"
#include "PimseyLook.h"
#include "ToolbarSlider.h"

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

std::unique_ptr<ToolbarSlider> MultiFXGUI::createSlider(Parameter* parameter)
{
    return std::make_unique<ToolbarSlider>(parameter, juce::String(), false);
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

    // The row's own size, until a parent has placed it: an editor stretches the view to its own area, and a
    // rebuild (a preset load, a rename) must not shrink it back into a corner.
    const int h = (int) (PimseyLook::rowSize * 1.2);
    const int w = h * sliders.size();
    if ((getWidth() == w && getHeight() == h) || getParentComponent() != nullptr)
        resized();
    else
        setSize(w, h);
}

void MultiFXGUI::resized()
{
    // At its own size the row is exactly the squares; stretched by an editor, the squares shrink to fit
    // the width and the row is centred, so that no control lies outside the view.
    const int n = sliders.size();
    if (n == 0)
        return;
    const int side = juce::jmin(getHeight(), getWidth() / n);
    const int x0 = (getWidth() - side * n) / 2;
    const int y0 = (getHeight() - side) / 2;
    for (int i = 0; i < n; ++i)
        sliders.getUnchecked(i)->setBounds(x0 + i * side, y0, side, side);
}
