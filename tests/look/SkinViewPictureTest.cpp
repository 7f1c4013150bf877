#include <JuceHeader.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Skin.h"
#include "SkinCompGUI.h"
#include "SkinGUI.h"
#include "SkinLoader.h"
#include "look/SkinTestTools.h"
#include "support/TestPictures.h"

using namespace skintest;

namespace
{
const juce::Colour panelColour(52, 54, 58), accent(108, 150, 196), ink(230, 230, 225);

// A small front panel: a knob, a switch and a meter on a dark plate with their labels.
juce::File writePictureSkin(const juce::File& folder)
{
    {
        juce::Image background(juce::Image::RGB, 300, 160, true);
        juce::Graphics g(background);
        g.setGradientFill(juce::ColourGradient(panelColour.brighter(0.3f), 0, 0, panelColour.darker(0.4f), 0, 160, false));
        g.fillAll();
        g.setColour(ink);
        g.setFont(juce::Font(14.0f, juce::Font::bold));
        g.drawText("TEST STRIP", 10, 6, 200, 20, juce::Justification::centredLeft);
        g.setFont(11.0f);
        g.drawText("drive", 30, 128, 80, 16, juce::Justification::centred);
        g.drawText("link", 135, 128, 60, 16, juce::Justification::centred);
        g.drawText("level", 235, 138, 50, 16, juce::Justification::centred);
        g.setColour(juce::Colours::black.withAlpha(0.4f));
        g.drawRect(0, 0, 300, 160, 2);
        juce::PNGImageFormat().writeImageToStream(background, *folder.getChildFile("background.jpg").createOutputStream());
    }
    writeStrip(folder.getChildFile("drive.jpg"), 80, 80, 64, [](juce::Graphics& g, int frame, juce::Rectangle<float> area) {
        const auto knob = area.reduced(8.0f);
        g.setGradientFill(juce::ColourGradient(juce::Colours::grey.brighter(0.4f), knob.getX(), knob.getY(),
                                               juce::Colours::black, knob.getRight(), knob.getBottom(), false));
        g.fillEllipse(knob);
        const auto angle = juce::MathConstants<float>::pi * (-0.75f + 1.5f * (float) frame / 63.0f);
        juce::Path arc;
        arc.addCentredArc(area.getCentreX(), area.getCentreY(), 36.0f, 36.0f, 0.0f, -0.75f * juce::MathConstants<float>::pi,
                          angle, true);
        g.setColour(accent);
        g.strokePath(arc, juce::PathStrokeType(4.0f));
        const auto c = area.getCentre();
        g.setColour(ink);
        g.drawLine(c.x, c.y, c.x + 26.0f * std::sin(angle), c.y - 26.0f * std::cos(angle), 3.0f);
    });
    writeStrip(folder.getChildFile("link.jpg"), 30, 30, 2, [](juce::Graphics& g, int frame, juce::Rectangle<float> area) {
        g.setColour(juce::Colours::black);
        g.fillEllipse(area.reduced(2.0f));
        g.setColour(frame == 0 ? accent.darker(0.8f) : accent.brighter(0.3f));
        g.fillEllipse(area.reduced(6.0f));
    });
    writeStrip(folder.getChildFile("level.jpg"), 20, 100, 11, [](juce::Graphics& g, int frame, juce::Rectangle<float> area) {
        g.setColour(juce::Colours::black);
        g.fillRect(area);
        const auto lit = area.reduced(3.0f).removeFromBottom((area.getHeight() - 6.0f) * (float) frame / 10.0f);
        g.setColour(juce::Colours::limegreen);
        g.fillRect(lit);
    });
    return writeSkinFile(folder, "<skin name=\"pictures\" bounds=\"0 0 300 160\"><comps>"
                                 "<comp id=\"drive\" type=\"1\" clip=\"1\" graphicarea=\"30 40 80 80\" start=\"0\" end=\"63\" interpolation=\"1\"/>"
                                 "<comp id=\"link\" type=\"2\" clip=\"1\" graphicarea=\"150 65 30 30\" end=\"1\"/>"
                                 "<comp id=\"level\" type=\"0\" graphicarea=\"250 30 20 100\" end=\"10\"/>"
                                 "</comps></skin>");
}
} // namespace

TEST(SkinViewPicture, ThePanelAtThreeScalesAndAKnobThroughItsRange)
{
    TemporaryFolder folders;
    Skin skin;
    ASSERT_TRUE(skin.loadFromFile(writePictureSkin(folders.makeFolder("pictures"))));
    finishLoading(skin);
    skin.getComp(0)->setValue(0.6);
    skin.getComp(1)->setValue(1.0);
    skin.getComp(2)->setValue(0.7);

    for (auto scale : { 0.5, 1.0, 2.0 })
    {
        SkinGUI panel(&skin, scale);
        EXPECT_EQ(panel.getWidth(), (int) (300 * scale));
        EXPECT_EQ(panel.getHeight(), (int) (160 * scale));
        const auto file = saveTestPicture(panel.createComponentSnapshot(panel.getLocalBounds()), "skinview",
                                          "panel-scale-" + juce::String(scale, 1));
        EXPECT_TRUE(file.existsAsFile());
    }

    SkinGUI panel(&skin, 2.0);
    auto* knobView = panel.getCompView(2);
    ASSERT_EQ(knobView->getComp(), skin.getComp(0));
    EXPECT_EQ(knobView->getBounds(), juce::Rectangle<int>(60, 80, 160, 160));
    for (auto [name, value] : { std::pair<const char*, double> { "minimum", 0.0 }, { "middle", 0.5 }, { "maximum", 1.0 } })
    {
        skin.getComp(0)->setValue(value);
        // The view is buffered: it draws the new frame once the comp's message has reached it.
        skin.getComp(0)->dispatchPendingMessages();
        const auto file = saveTestPicture(panel.createComponentSnapshot(knobView->getBounds()), "skinview",
                                          juce::String("knob-") + name);
        EXPECT_TRUE(file.existsAsFile());
    }
}
