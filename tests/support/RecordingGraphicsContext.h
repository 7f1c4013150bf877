#pragma once

#include <JuceHeader.h>

#include <set>
#include <vector>

// A graphics context that draws nothing and records what text drawing asks of it: the font and the
// transform each glyph is drawn with, and the fills. Text is checked through these, never through pixels.
class RecordingGraphicsContext : public juce::LowLevelGraphicsContext
{
public:
    struct Glyph
    {
        int number;
        float fontHeight;
        juce::AffineTransform placement; // the glyph's own position, before the context's transform
        juce::AffineTransform context;   // the context's transform when it was drawn
    };

    std::vector<Glyph> glyphs;
    std::vector<juce::Colour> fills;

    // The distinct baselines of the drawn glyphs, i.e. the number of text lines.
    int countLines() const
    {
        std::set<int> baselines;
        for (const auto& glyph : glyphs)
            baselines.insert(juce::roundToInt(glyph.placement.getTranslationY()));
        return (int) baselines.size();
    }

    // Where a glyph's origin lands on the page.
    static juce::Point<float> pagePosition(const Glyph& glyph)
    {
        juce::Point<float> p(glyph.placement.getTranslationX(), glyph.placement.getTranslationY());
        return p.transformedBy(glyph.context);
    }

    bool isVectorDevice() const override { return false; }
    void setOrigin(juce::Point<int> o) override { addTransform(juce::AffineTransform::translation(o)); }
    void addTransform(const juce::AffineTransform& t) override { state.transform = t.followedBy(state.transform); }
    float getPhysicalPixelScaleFactor() override { return 1.0f; }
    bool clipToRectangle(const juce::Rectangle<int>&) override { return true; }
    bool clipToRectangleList(const juce::RectangleList<int>&) override { return true; }
    void excludeClipRectangle(const juce::Rectangle<int>&) override {}
    void clipToPath(const juce::Path&, const juce::AffineTransform&) override {}
    void clipToImageAlpha(const juce::Image&, const juce::AffineTransform&) override {}
    bool clipRegionIntersects(const juce::Rectangle<int>&) override { return true; }
    juce::Rectangle<int> getClipBounds() const override { return { -10000, -10000, 20000, 20000 }; }
    bool isClipEmpty() const override { return false; }
    void saveState() override { saved.push_back(state); }
    void restoreState() override
    {
        if (! saved.empty())
        {
            state = saved.back();
            saved.pop_back();
        }
    }
    void beginTransparencyLayer(float) override {}
    void endTransparencyLayer() override {}
    void setFill(const juce::FillType& fill) override { fills.push_back(fill.colour); }
    void setOpacity(float) override {}
    void setInterpolationQuality(juce::Graphics::ResamplingQuality) override {}
    void fillRect(const juce::Rectangle<int>&, bool) override {}
    void fillRect(const juce::Rectangle<float>&) override {}
    void fillRectList(const juce::RectangleList<float>&) override {}
    void fillPath(const juce::Path&, const juce::AffineTransform&) override {}
    void drawImage(const juce::Image&, const juce::AffineTransform&) override {}
    void drawLine(const juce::Line<float>&) override {}
    void setFont(const juce::Font& f) override { state.font = f; }
    const juce::Font& getFont() override { return state.font; }
    void drawGlyph(int glyphNumber, const juce::AffineTransform& t) override
    {
        glyphs.push_back({ glyphNumber, state.font.getHeight(), t, state.transform });
    }

private:
    struct State
    {
        juce::AffineTransform transform;
        juce::Font font;
    };
    State state;
    std::vector<State> saved;
};
