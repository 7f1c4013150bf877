#pragma once

#include <JuceHeader.h>

// The program's standard button: one icon of the icon sheet on a flat rounded face, finished with the
// look's bevel. Its icon is white, accent-coloured while toggled on or pressed, grey under the mouse.
class IconButton : public juce::ShapeButton, public juce::Button::Listener
{
public:
    // Named after the icon when the name is empty.
    explicit IconButton(const juce::String& iconId, const juce::String& name = {});
    ~IconButton() override;

    void setIcon(const juce::String& newIconId);
    const juce::String& getIcon() const { return iconId; }

    // The toggle state, without notifying anyone.
    void setToggle(bool on);
    // Disabled, the button takes no clicks and is drawn faint and shaded.
    void setButtonEnabled(bool on);

    void buttonClicked(juce::Button*) override {}
    void buttonStateChanged(juce::Button*) override;

    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;

private:
    void recolour();

    juce::String iconId;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(IconButton)
};
