/*
 * Draws a fixed message whose font follows the height of the notice. getWidthForHeight() and
 * paint() share the same font and margin, which keeps the text from being cut off.
 */
#include "AudioStatusNotice.h"

namespace
{
constexpr float margin = 6.0f;
}

AudioStatusNotice::AudioStatusNotice()
{
    setName("audio status");
    setInterceptsMouseClicks(false, false);
}

juce::Font AudioStatusNotice::getFontForHeight(int height) const
{
    // A height of 20 gives a 14 point font; below about 11 the minimum of 8 applies.
    return juce::Font(juce::jmax(8.0f, (float) height * 0.7f), juce::Font::bold);
}

int AudioStatusNotice::getWidthForHeight(int height) const
{
    // Rounded up: a text 300.2 wide needs 313 with both margins.
    return (int) std::ceil(getFontForHeight(height).getStringWidthFloat(lostText) + 2.0f * margin);
}

void AudioStatusNotice::paint(juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat();
    // Amber with dark lettering, readable on every title-bar colour.
    g.setColour(juce::Colour(0xfff0b030));
    g.fillRoundedRectangle(box, 3.0f);
    g.setColour(juce::Colours::black);
    g.setFont(getFontForHeight(getHeight()));
    g.drawText(lostText, box.reduced(margin, 0.0f), juce::Justification::centredLeft, false);
}
