/*
 * Dims what lies behind it and stretches the box to the margin: 800 by 600 gives 770 by 570. The
 * logo, added last, draws over the box.
 */
#include "AboutScreen.h"

AboutScreen::AboutScreen(Product& product) : logo(product), box(product)
{
    setAlwaysOnTop(true);
    setComponentID("AboutScreen");
    addAndMakeVisible(box);
    addAndMakeVisible(logo);
    setBufferedToImage(true);
}

void AboutScreen::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(0.8f));
}

void AboutScreen::resized()
{
    logo.setTopLeftPosition(getWidth() / 2 - logo.getWidth() / 2, 200);
    box.setBounds(getLocalBounds().reduced(margin));
}
