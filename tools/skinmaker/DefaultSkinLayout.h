#pragma once

#include <JuceHeader.h>

#include <vector>

class DefaultSkinFonts;

// One mark of a control's scale: where it sits (the control's value between 0 and 1) and what it says; an
// empty text is a minor tick.
struct DefaultSkinMark
{
    double position = 0.0;
    juce::String text;
};

// One control of the panel as the skin file names it, with what its pictures need.
struct DefaultSkinControl
{
    enum class Kind
    {
        knob,     // 64 frames, a pointer and a value arc
        selector, // one frame per position, a pointer
        toggle,   // two frames: off and on
        meter     // display only, one frame per lit segment count
    };

    juce::String id;
    Kind kind = Kind::knob;
    juce::Rectangle<int> area; // background pixels
    juce::String title, help;  // the skin file's texts
    juce::String caption;      // printed beside the control
    juce::String face;         // printed on a toggle
    juce::String unit;         // printed below a knob, between its ends
    std::vector<DefaultSkinMark> marks;
    int segments = 0;          // meters: lit segments at the top of the range
    bool fillsDownwards = false;

    int getType() const { return kind == Kind::meter ? 0 : kind == Kind::toggle ? 2 : 1; }
    int getClip() const { return kind == Kind::knob || kind == Kind::selector ? 1 : 0; }
    int getNumFrames() const;
    // The value a frame stands for: frame f of n frames is shown from f / (n - 1) on.
    double getFrameValue(int frame) const { return getNumFrames() > 1 ? frame / (double) (getNumFrames() - 1) : 0.0; }
    // Where a value points, in radians clockwise from straight up.
    float getAngle(double value) const;
    juce::Point<float> getCentre() const { return area.toFloat().getCentre(); }
};

// A labelled part of the panel.
struct DefaultSkinSection
{
    juce::String title;
    juce::Rectangle<int> area;
};

// One text of the panel at scale 1: where it is set, how high its font is and what it does. Texts on a
// control (a toggle's face) name that control; they are drawn into its strip, every other text into the
// background.
struct DefaultSkinLabel
{
    enum class Role
    {
        brand,
        tagline,
        section,
        title,
        caption,
        scale,
        unit,
        face
    };

    juce::String text;
    juce::Rectangle<float> area;
    float height = 0.0f;
    bool bold = false;
    float tracking = 0.0f;
    Role role = Role::scale;
    juce::String control;
};

// The default skin's panel: its size, sections, controls and every text, all in background pixels. The
// painter draws exactly this, and the tests check it.
class DefaultSkinLayout
{
public:
    static constexpr int width = 900;
    static constexpr int height = 556;
    static constexpr int knobFrames = 64;
    // The reduction meters' lowest reading (the strip's meter range starts there).
    static constexpr double reductionFloor = -12.0;

    DefaultSkinLayout();

    const std::vector<DefaultSkinSection>& getSections() const { return sections; }
    const std::vector<DefaultSkinControl>& getControls() const { return controls; }
    const DefaultSkinControl* findControl(const juce::String& id) const;

    // Every text of the panel, measured with the fonts it is set in.
    std::vector<DefaultSkinLabel> getLabels(const DefaultSkinFonts& fonts) const;

    juce::Rectangle<int> getHeaderArea() const { return { 0, 0, width, headerHeight }; }

    static constexpr int headerHeight = 44;

private:
    void addKnobLabels(std::vector<DefaultSkinLabel>& labels, const DefaultSkinFonts& fonts,
                       const DefaultSkinControl& c) const;
    void addMeterLabels(std::vector<DefaultSkinLabel>& labels, const DefaultSkinFonts& fonts,
                        const DefaultSkinControl& left, const DefaultSkinControl& right) const;

    std::vector<DefaultSkinSection> sections;
    std::vector<DefaultSkinControl> controls;
};
