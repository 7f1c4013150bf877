/*
 * Fills a column with one slider per product parameter, at construction and again on each change
 * message, and then shares out the height.
 */
#include "ParameterSourceGUI.h"

#include "Product.h"

ParameterSourceGUI::ParameterSourceGUI(Product* p) : product(p)
{
    changeListenerCallback(nullptr);
}

ParameterSourceGUI::~ParameterSourceGUI()
{
    // An owned array deletes from its last element to its first.
    sliders.clear(true);
}

void ParameterSourceGUI::changeListenerCallback(juce::ChangeBroadcaster*)
{
    sliders.clear(true);
    if (auto* p = product.get())
        for (int i = p->getNumParameters(); --i >= 0;)
        {
            auto* slider = sliders.add(new ToolbarSlider(p->getParameter(i), {}, false));
            addAndMakeVisible(slider);
        }
    resized();
}

void ParameterSourceGUI::resized()
{
    const int k = sliders.size();
    if (k == 0)
        return;
    // The division drops the remainder: three sliders in 100 pixels get 33 each, and one pixel
    // stays free at the bottom.
    const int rowHeight = getHeight() / k;
    for (int j = k; --j >= 0;)
        sliders.getUnchecked(j)->setBounds(0, j * rowHeight, getWidth(), rowHeight);
}
