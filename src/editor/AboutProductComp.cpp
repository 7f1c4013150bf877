/*
 * Fits the about text to its box by trial: paint() starts from a scale derived from the width, and
 * layoutAboutText() lays the text out, measures it and calls itself with a corrected scale until
 * the height suits.
 */
#include "AboutProductComp.h"

#include "PimseyLook.h"
#include "Product.h"

AboutProductComp::AboutProductComp(Product& p) : product(&p)
{
    setComponentID("AboutArea");
}

juce::AttributedString AboutProductComp::createAboutText(float scale) const
{
    juce::AttributedString text;
    const juce::Font small(10.0f * scale);
    text.append("Welcome to\n", juce::Font(14.0f * scale));
    text.append(product->getName() + "\n", juce::Font(56.0f * scale));
    text.append("v" + juce::String(product->getVersion(), 2) + "\n", small);
    text.append("(" + Product::getBuildString() + ")\n\n\n", small);
    text.append(product->getInfoText(), juce::Font(12.0f * scale));
    // Colours the whole text at once, so it must follow the last append.
    text.setColour(PimseyLook::getInstance()->textColour);
    text.setJustification(juce::Justification::centred);
    return text;
}

juce::TextLayout AboutProductComp::layoutAboutText(int depth, float scale) const
{
    juce::TextLayout layout;
    layout.createLayout(createAboutText(scale), 0.8f * (float) getWidth());
    const float m = layout.getHeight() / (0.8f * (float) getHeight());
    // A text of no height cannot be scaled to fit: it stays as it is.
    if (depth >= maximumPasses || (m >= 0.5f && m <= 1.1f) || ! std::isfinite(m) || m <= 0.0f)
        return layout;
    // A layout 300 high in a box 200 high gives m = 1.5, so scale 1 becomes about 0.67. Line
    // breaks move with the font size, so one correction may not be enough; maximumPasses ends the
    // recursion.
    return layoutAboutText(depth + 1, scale / m);
}

juce::Rectangle<float> AboutProductComp::getTextBox() const
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    return { (float) (int) (0.1f * w), (float) (int) (0.1f * h), (float) (int) (0.8f * w), (float) (int) (0.8f * h) };
}

void AboutProductComp::paint(juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    layoutAboutText(0, getStartScale()).draw(g, getTextBox());
}
