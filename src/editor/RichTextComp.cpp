/*
 * Measures the text once in the constructor, so that painting only draws the stored layout.
 */
#include "RichTextComp.h"

RichTextComp::RichTextComp(const juce::AttributedString& text, int maximumWidth)
{
    layout.createLayout(text, (float) maximumWidth, 10000000.0f);
    setSize((int) layout.getWidth(), (int) layout.getHeight());
}

void RichTextComp::paint(juce::Graphics& g)
{
    layout.draw(g, getLocalBounds().toFloat());
}
