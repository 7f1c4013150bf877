#pragma once

#include <JuceHeader.h>

// Rich text laid out once for a maximum width; the component takes the laid-out size.
class RichTextComp : public juce::Component
{
public:
    RichTextComp(const juce::AttributedString& text, int maximumWidth);

    void paint(juce::Graphics& g) override;

    const juce::TextLayout& getLayout() const { return layout; }

private:
    juce::TextLayout layout;
};
