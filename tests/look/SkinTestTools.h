#pragma once

#include <JuceHeader.h>

#include <cmath>
#include <functional>

#include "Skin.h"
#include "SkinLoader.h"
#include "support/TemporaryDataFolders.h"

namespace skintest
{
// A folder of its own for one test (inside fresh data folders), removed afterwards.
class TemporaryFolder
{
public:
    TemporaryFolder() { folder.createDirectory(); }

    // A new, empty sub-folder (a skin folder).
    juce::File makeFolder(const juce::String& name) const
    {
        auto f = folder.getChildFile(name);
        f.createDirectory();
        return f;
    }

private:
    TemporaryDataFolders folders;

public:
    const juce::File folder { folders.root.getChildFile("skins") };
};

// A picture of that size, filled with a colour and a frame number per strip frame, as PNG or JPEG (by content,
// whatever the file is called).
inline void writePicture(const juce::File& file, int width, int height, bool asPng = false,
                         juce::Colour colour = juce::Colours::orange)
{
    juce::Image image(juce::Image::RGB, width, height, true);
    {
        juce::Graphics g(image);
        g.fillAll(colour);
    }
    file.deleteFile();
    juce::FileOutputStream out(file);
    if (asPng)
        juce::PNGImageFormat().writeImageToStream(image, out);
    else
        juce::JPEGImageFormat().writeImageToStream(image, out);
}

// A strip of `frames` frames, each width x frameHeight, stacked from the top; frame i is drawn by paintFrame
// into its own area. PNG content (lossless), whatever the file is called.
inline void writeStrip(const juce::File& file, int width, int frameHeight, int frames,
                       const std::function<void(juce::Graphics&, int, juce::Rectangle<float>)>& paintFrame)
{
    juce::Image image(juce::Image::ARGB, width, frameHeight * frames, true);
    {
        juce::Graphics g(image);
        for (int i = 0; i < frames; ++i)
        {
            const juce::Graphics::ScopedSaveState state(g);
            g.reduceClipRegion(0, i * frameHeight, width, frameHeight);
            paintFrame(g, i, juce::Rectangle<int>(0, i * frameHeight, width, frameHeight).toFloat());
        }
    }
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
}

// The colour that numbers frame i (0 ... 12) of a strip in pixel tests.
inline juce::Colour numberedColour(int frame)
{
    return juce::Colour((juce::uint8) (frame * 20), 40, (juce::uint8) (255 - frame * 20));
}

// A strip whose frames are filled with their numbered colours.
inline void writeNumberedStrip(const juce::File& file, int width, int frameHeight, int frames)
{
    writeStrip(file, width, frameHeight, frames, [](juce::Graphics& g, int i, juce::Rectangle<float> area) {
        g.setColour(numberedColour(i));
        g.fillRect(area);
    });
}

inline juce::File writeSkinFile(const juce::File& folder, const juce::String& xmlText)
{
    auto file = folder.getChildFile("skin.zoltskin");
    file.replaceWithText(xmlText);
    return file;
}

// A small front panel to look at: a knob (64 frames, interpolated), a switch and a meter on a dark plate with
// their labels, under the given comp ids.
inline juce::File writePictureSkin(const juce::File& folder, const juce::String& knobId, const juce::String& switchId,
                                   const juce::String& meterId)
{
    const juce::Colour panelColour(52, 54, 58), accent(108, 150, 196), ink(230, 230, 225);
    {
        juce::Image background(juce::Image::RGB, 300, 160, true);
        juce::Graphics g(background);
        g.setGradientFill(juce::ColourGradient(panelColour.brighter(0.3f), 0, 0, panelColour.darker(0.4f), 0, 160, false));
        g.fillAll();
        g.setColour(ink);
        g.setFont(juce::Font(14.0f, juce::Font::bold));
        g.drawText("TEST STRIP", 10, 6, 200, 20, juce::Justification::centredLeft);
        g.setFont(11.0f);
        g.drawText(knobId, 30, 128, 80, 16, juce::Justification::centred);
        g.drawText(switchId, 135, 128, 60, 16, juce::Justification::centred);
        g.drawText(meterId, 225, 138, 70, 16, juce::Justification::centred);
        g.setColour(juce::Colours::black.withAlpha(0.4f));
        g.drawRect(0, 0, 300, 160, 2);
        juce::PNGImageFormat().writeImageToStream(background, *folder.getChildFile("background.jpg").createOutputStream());
    }
    writeStrip(folder.getChildFile(knobId + ".jpg"), 80, 80, 64, [=](juce::Graphics& g, int frame, juce::Rectangle<float> area) {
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
    writeStrip(folder.getChildFile(switchId + ".jpg"), 30, 30, 2, [=](juce::Graphics& g, int frame, juce::Rectangle<float> area) {
        g.setColour(juce::Colours::black);
        g.fillEllipse(area.reduced(2.0f));
        g.setColour(frame == 0 ? accent.darker(0.8f) : accent.brighter(0.3f));
        g.fillEllipse(area.reduced(6.0f));
    });
    writeStrip(folder.getChildFile(meterId + ".jpg"), 20, 100, 11, [](juce::Graphics& g, int frame, juce::Rectangle<float> area) {
        g.setColour(juce::Colours::black);
        g.fillRect(area);
        const auto lit = area.reduced(3.0f).removeFromBottom((area.getHeight() - 6.0f) * (float) frame / 10.0f);
        g.setColour(juce::Colours::limegreen);
        g.fillRect(lit);
    });
    return writeSkinFile(folder, "<skin name=\"pictures\" bounds=\"0 0 300 160\"><comps>"
                                 "<comp id=\"" + knobId + "\" type=\"1\" clip=\"1\" graphicarea=\"30 40 80 80\" start=\"0\" end=\"63\" interpolation=\"1\"/>"
                                 "<comp id=\"" + switchId + "\" type=\"2\" clip=\"1\" graphicarea=\"150 65 30 30\" end=\"1\"/>"
                                 "<comp id=\"" + meterId + "\" type=\"0\" graphicarea=\"250 30 20 100\" end=\"10\"/>"
                                 "</comps></skin>");
}

// Waits until the skin's loader has ended its run (one bounded picture at a time).
inline void finishLoading(Skin& skin)
{
    skin.getLoader().waitForThreadToExit(-1);
}
} // namespace skintest
