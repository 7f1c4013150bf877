#pragma once

#include <JuceHeader.h>

#include "AboutBox.h"
#include "Logo.h"

class Product;

// The dark overlay over the whole editor that holds the about box, with the product's logo picture above it.
class AboutScreen : public juce::Component, public juce::Button::Listener, public juce::ChangeListener
{
public:
    explicit AboutScreen(Product& product);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button*) override {}
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}

    AboutBox& getBox() { return box; }
    Logo& getLogo() { return logo; }

    // Space between the editor's edge and the box.
    static constexpr int margin = 15;

private:
    Logo logo;
    AboutBox box;

    JUCE_DECLARE_NON_COPYABLE(AboutScreen)
};
