/*
 * Lays out the default skin's panel: where the sections and controls stand, and where the text
 * around them goes. The constructor fills `sections` and `controls` with fixed pixel positions;
 * getLabels then measures each text in the given fonts and places it relative to those controls.
 * Marks carry positions from 0 to 1, which getAngle turns into directions for knobs and selectors,
 * so a scale's numbers follow the same sweep as the control's value. getLabels also finds some
 * controls by id and one section by index, so these must stay in step with the constructor.
 */
#include "DefaultSkinLayout.h"

#include "DefaultSkinFonts.h"

#include <cmath>

namespace
{
using Kind = DefaultSkinControl::Kind;
using Role = DefaultSkinLabel::Role;

// Text sizes at scale 1, in pixels of font height.
constexpr float brandHeight = 24.0f, taglineHeight = 11.0f, sectionHeight = 12.5f, titleHeight = 12.0f,
                captionHeight = 10.5f, scaleHeight = 10.5f, unitHeight = 10.0f, faceHeight = 11.0f;
// Tracking is a share of the font height: 0.16 at the section height of 12.5 adds 2 pixels after
// each letter.
constexpr float sectionTracking = 0.16f, titleTracking = 0.08f;

// A scale number as printed: negative ones with a true minus sign, which matches the digits' width.
juce::String numberText(double v)
{
    const auto digits = juce::String(std::abs(v), 0);
    return v < 0 ? juce::String(juce::CharPointer_UTF8("\xe2\x88\x92")) + digits : digits;
}

// Marks of a linear range: a labelled mark at each of the texts' values, a minor tick every minorStep.
std::vector<DefaultSkinMark> linearMarks(double minimum, double maximum, double minorStep,
                                         std::initializer_list<double> labelled)
{
    // A mark's position is its share of the range: -40 in -50..0 lands at 10 / 50 = 0.2. The minor
    // ticks have no text, and a labelled value that falls on a tick gets a second mark in the same
    // place. The range must not be empty and the step must be positive.
    std::vector<DefaultSkinMark> marks;
    const auto span = maximum - minimum;
    // The small allowance keeps the last tick when repeated addition overshoots the maximum by a
    // rounding error.
    for (double v = minimum; v <= maximum + 1e-9; v += minorStep)
        marks.push_back({ (v - minimum) / span, {} });
    for (auto v : labelled)
        marks.push_back({ (v - minimum) / span, numberText(v) });
    return marks;
}

// The ratio control's value r stands for the ratio 1 / (1 - r).
std::vector<DefaultSkinMark> ratioMarks()
{
    // Inverting that formula gives the position 1 - 1 / ratio: 1 lands at 0, 1.25 at 0.2, 2 at 0.5
    // and 4 at 0.75. Equal steps of the ratio therefore crowd together towards the end, which is
    // why the high ratios are picked so sparsely.
    std::vector<DefaultSkinMark> marks;
    for (double ratio : { 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 12.0, 20.0 })
        marks.push_back({ 1.0 - 1.0 / ratio, {} });
    for (double ratio : { 1.0, 1.5, 2.0, 3.0, 4.0, 8.0 })
        marks.push_back({ 1.0 - 1.0 / ratio, juce::String(ratio, ratio == std::floor(ratio) ? 0 : 1) });
    // At r = 1 the ratio has no finite value, so the end mark cannot come from the loops and is
    // added by hand.
    marks.push_back({ 1.0, juce::String(juce::CharPointer_UTF8("\xe2\x88\x9e")) });
    return marks;
}

std::vector<DefaultSkinMark> percentMarks(bool fine)
{
    // A tick every tenth, or every eighth where the quarters are printed, so ticks fall evenly between them.
    return fine ? linearMarks(0, 100, 12.5, { 0, 25, 50, 75, 100 }) : linearMarks(0, 100, 10, { 0, 50, 100 });
}

// The position is the knob's centre, and halving is integer division, so an even size keeps the
// centre exact: 88 at x 315 starts at 271 and ends at 359.
DefaultSkinControl knob(const juce::String& id, int cx, int cy, int size, std::vector<DefaultSkinMark> marks,
                        const juce::String& caption, const juce::String& unit, const juce::String& title,
                        const juce::String& help)
{
    DefaultSkinControl c;
    c.id = id;
    c.kind = Kind::knob;
    c.area = { cx - size / 2, cy - size / 2, size, size };
    c.marks = std::move(marks);
    c.caption = caption;
    c.unit = unit;
    c.title = title;
    c.help = help;
    return c;
}

DefaultSkinControl toggle(const juce::String& id, int cx, int cy, const juce::String& face,
                          const juce::String& caption, const juce::String& title, const juce::String& help)
{
    DefaultSkinControl c;
    c.id = id;
    c.kind = Kind::toggle;
    c.area = { cx - 30, cy - 13, 60, 26 };
    c.face = face;
    c.caption = caption;
    c.title = title;
    c.help = help;
    return c;
}

// Unlike knob and toggle, this takes the top left corner. The height follows from the segments, so
// each gets a whole number of pixels: 50 at a pitch of 4 make 200, 24 at a pitch of 9 make 216.
DefaultSkinControl meter(const juce::String& id, int x, int y, int segments, int pitch, bool downwards,
                         const juce::String& caption, const juce::String& title, const juce::String& help)
{
    DefaultSkinControl c;
    c.id = id;
    c.kind = Kind::meter;
    c.area = { x, y, 14, segments * pitch };
    c.segments = segments;
    c.fillsDownwards = downwards;
    c.caption = caption;
    c.title = title;
    c.help = help;
    return c;
}

// Measures the text and centres its box on the given point. Callers that need the measured size to
// find the place pass an empty point and move the box afterwards; moving it leaves the size as it
// is.
DefaultSkinLabel makeLabel(const DefaultSkinFonts& fonts, const juce::String& text, juce::Point<float> centre,
                           float height, bool bold, Role role, float tracking = 0.0f)
{
    const auto font = fonts.get(height, bold, tracking);
    // Room for the glyphs' side bearings, and JUCE puts the letter spacing after the last letter too.
    const auto w = std::ceil(font.getStringWidthFloat(text)) + 2.0f;
    DefaultSkinLabel l;
    l.text = text;
    l.area = juce::Rectangle<float>(w, std::ceil(height)).withCentre(centre);
    l.height = height;
    l.bold = bold;
    l.tracking = tracking;
    l.role = role;
    return l;
}
} // namespace

// The count of pictures a control needs. A meter has one more than its segments, for the state
// with nothing lit, so 50 segments need 51. A selector has one per mark, so adding a mark adds a
// frame.
int DefaultSkinControl::getNumFrames() const
{
    switch (kind)
    {
        case Kind::knob: return DefaultSkinLayout::knobFrames;
        case Kind::selector: return (int) marks.size();
        case Kind::toggle: return 2;
        case Kind::meter: return segments + 1;
    }
    return 1;
}

// Angles run clockwise from straight up, in radians. A knob goes from -135 degrees at 0 through
// upright at 0.5 to +135 at 1; a selector's four marks at thirds land at -120, -40, 40 and 120.
// Values outside 0..1 stop at the ends.
float DefaultSkinControl::getAngle(double value) const
{
    const double sweep = kind == Kind::selector ? juce::degreesToRadians(120.0) : juce::degreesToRadians(135.0);
    return (float) (-sweep + 2.0 * sweep * juce::jlimit(0.0, 1.0, value));
}

DefaultSkinLayout::DefaultSkinLayout()
{
    constexpr int top = 52, rowGap = 8, bottom = height - 10, split = 390;
    // The switches of the bottom row stand on one line.
    constexpr int switchRow = split + rowGap + 88;
    // The columns keep gaps of 8 pixels: the left one ends at 162 and the middle one starts at
    // 170, ends at 620, and the right one starts at 628. The right margin is 12, like the left.
    constexpr int leftX = 12, leftW = 150, midX = 170, midW = 450, rightX = 628, rightW = width - 12 - rightX;
    // The order matters: getLabels takes the saturation section by its index, 1.
    sections = {
        { "INPUT", { leftX, top, leftW, split - top } },
        { "SATURATION", { leftX, split + rowGap, leftW, bottom - split - rowGap } },
        { "COMPRESSOR", { midX, top, midW, split - top } },
        { "SIDE CHAIN", { midX, split + rowGap, midW, bottom - split - rowGap } },
        { "OUTPUT", { rightX, top, rightW, bottom - top } },
    };

    // Input: the levels of both channels, then the stereo mode.
    const int inputCentre = leftX + leftW / 2;
    // The id ending in 2 is the left bar, here and in the reduction pair. The bars lie at -36..-22
    // and 22..36 from the centre, and the 44 pixels between them hold the scale that both share.
    controls.push_back(meter("input2", inputCentre - 36, 80, 50, 4, false, "L", "input level L",
                             "Peak level of the left input channel, -50 to 0 dB."));
    controls.push_back(meter("input1", inputCentre + 22, 80, 50, 4, false, "R", "input level R",
                             "Peak level of the right input channel, -50 to 0 dB."));
    controls.push_back(toggle("ms", inputCentre, 332, "M/S", "lit: mid / side", "mid-side",
                              "On: mid and side are compressed apart instead of left and right."));

    // Saturation.
    controls.push_back(toggle("ecoMode", inputCentre, switchRow, "ECO", "lit: saturation off", "eco mode",
                              "On: the saturation is skipped, for a cleaner sound and less CPU."));

    // Compressor: the two main controls large, the timing and the character below.
    const int mid = midX + midW / 2;
    controls.push_back(knob("threshold", mid - 80, 170, 88, linearMarks(-50, 0, 5, { -50, -40, -30, -20, -10, 0 }),
                            "THRESHOLD", "dB", "threshold",
                            "Level where compression starts, -50 to 0 dB. Lower it to compress more."));
    controls.push_back(knob("ratio", mid + 80, 170, 88, ratioMarks(), "RATIO", ":1", "ratio",
                            "Pressure above the threshold: 20 dB over loses 8-11 dB at 4:1, 14 dB at most."));
    const char* rowIds[] = { "attack", "release", "knee", "link" };
    const char* rowCaptions[] = { "ATTACK", "RELEASE", "KNEE", "LINK" };
    const char* rowTitles[] = { "attack", "release", "knee", "stereo link" };
    const char* rowHelp[] = {
        "Grab time on a loud note: under 1 ms at 0%, 3 ms at 50%, 6 ms at 100%.",
        "Let-go time after a loud note: under 1 ms at 0%, 45 ms at 50%, 100 ms at 100%.",
        "How gently compression sets in at the threshold, 0 to 100% (softest at 100%).",
        "How far both channels share one gain, 0 to 100%. 100% keeps the image steady.",
    };
    // The centres fall at x 230, 340, 450 and 560, so the outer knobs are 60 pixels from the
    // section's edges. The four arrays above are read by the same index and must keep the same
    // order.
    for (int i = 0; i < 4; ++i)
        controls.push_back(knob(rowIds[i], midX + 60 + i * 110, 326, 56, percentMarks(false), rowCaptions[i], "%",
                                rowTitles[i], rowHelp[i]));

    // Side chain: what the detector hears.
    const int sideTop = split + rowGap;
    controls.push_back(knob("highpass", midX + 80, sideTop + 94, 56, linearMarks(0, 500, 50, { 0, 100, 200, 300, 400, 500 }),
                            "HIGH-PASS", "Hz", "side-chain high-pass",
                            "Stops bass driving the compressor, 0 to 500 Hz. The audio is not filtered."));
    {
        DefaultSkinControl c;
        c.id = "revision";
        c.kind = Kind::selector;
        c.area = juce::Rectangle<int>(52, 52).withCentre({ mid, sideTop + 94 });
        // Even spacing matters, as the positions become angles through getAngle. The number of
        // entries also sets the selector's frame count.
        c.marks = { { 0.0, "CLASSIC" }, { 1.0 / 3.0, "FLAT" }, { 2.0 / 3.0, "DARK" }, { 1.0, "SOFT" } };
        c.caption = "VOICING";
        c.title = "voicing";
        c.help = "Detector tone: classic fewer highs, flat even, dark more highs, soft more mids.";
        controls.push_back(c);
    }
    // Stands 145 pixels right of the middle, as far as the high-pass knob stands left of it, with
    // the voicing selector between them.
    controls.push_back(toggle("externalSC", midX + midW - 80, switchRow, "EXT", "lit: external key", "external side-chain",
                              "On: the compressor listens to inputs 3 and 4 (a second pair), for ducking."));

    // Output: how much is taken away, then make-up and the blend.
    const int outCentre = rightX + rightW / 2;
    controls.push_back(meter("reduction2", outCentre - 33, 102, 24, 9, true, "L/M", "reduction L",
                             "Gain reduction of the left channel (mid in mid/side), 0.3 to 16 dB."));
    controls.push_back(meter("reduction1", outCentre + 19, 102, 24, 9, true, "R/S", "reduction R",
                             "Gain reduction of the right channel (side in mid/side), 0.3 to 16 dB."));
    // The make-up and mix knobs stand at one and three quarters of the section's width, so they
    // stay balanced if the width changes.
    controls.push_back(knob("makeup", rightX + rightW / 4, 452, 72, linearMarks(0, 50, 5, { 0, 10, 20, 30, 40, 50 }),
                            "MAKE-UP", "dB", "make-up",
                            "Gain after compression, 0 to +50 dB, to bring the level back up."));
    controls.push_back(knob("mix", rightX + rightW * 3 / 4, 452, 72, percentMarks(true), "MIX", "%", "mix",
                            "Blend of compressed and dry sound, 0 to 100%. Lower for parallel compression."));
}

// Answers null for an unknown id. The pointer leads into `controls`, so it holds only while that
// list is neither changed nor destroyed.
const DefaultSkinControl* DefaultSkinLayout::findControl(const juce::String& id) const
{
    for (auto& c : controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

void DefaultSkinLayout::addKnobLabels(std::vector<DefaultSkinLabel>& labels, const DefaultSkinFonts& fonts,
                                      const DefaultSkinControl& c) const
{
    const auto centre = c.getCentre();
    const auto radius = c.area.getWidth() * 0.5f;
    const auto labelRadius = radius + 10.0f;
    // The least height at which the title may sit; numbers that reach further up move it higher in
    // the loop below.
    float highest = centre.y - radius - 8.0f;
    for (auto& m : c.marks)
    {
        if (m.text.isEmpty())
            continue;
        const auto a = c.getAngle(m.position);
        // Screen y grows downwards, hence the minus: angle 0 gives (0, -1), which points up.
        const auto dx = std::sin(a), dy = -std::cos(a);
        const bool selector = c.kind == Kind::selector;
        auto l = makeLabel(fonts, m.text, {}, scaleHeight, selector, Role::scale, selector ? 0.06f : 0.0f);
        // Set just outside the tick, however wide the text is in the tick's direction.
        const auto extent = std::abs(dx) * l.area.getWidth() * 0.5f + std::abs(dy) * l.area.getHeight() * 0.5f;
        // `extent` is half the box's size along the direction from the knob. On a 56 pixel knob
        // the number straight above has a box 11 high, so its centre lies 28 + 10 + 5.5 = 43.5
        // pixels up and its near edge stays 10 from the knob.
        l.area = l.area.withCentre(centre + juce::Point<float>(dx, dy) * (labelRadius + extent));
        l.control = {};
        highest = juce::jmin(highest, l.area.getY());
        labels.push_back(l);
    }
    auto title = makeLabel(fonts, c.caption, {}, titleHeight, true, Role::title, titleTracking);
    // The title's lower edge ends 4 pixels above the highest number. For the attack knob at y 326
    // the 50 reaches up to 277, so the 12 pixel high title spans 261 to 273.
    title.area = title.area.withCentre({ centre.x, highest - 4.0f - title.area.getHeight() * 0.5f });
    labels.push_back(title);
    // A knob's sweep leaves the lowest 90 degrees free of numbers, so the unit fits there. This
    // makes the title not always the last label added, which getLabels allows for.
    if (c.unit.isNotEmpty())
        labels.push_back(makeLabel(fonts, c.unit, { centre.x, centre.y + radius + 8.0f }, unitHeight, false, Role::unit));
}

void DefaultSkinLayout::addMeterLabels(std::vector<DefaultSkinLabel>& labels, const DefaultSkinFonts& fonts,
                                       const DefaultSkinControl& left, const DefaultSkinControl& right) const
{
    // One scale serves both bars, centred between them, so the two must share their top, height
    // and direction.
    const auto bars = left.area.getUnion(right.area).toFloat();
    const auto x = bars.getCentreX();
    const bool down = left.fillsDownwards;
    const double lowest = down ? reductionFloor : -50.0, highest = down ? 24.0 : 0.0;
    // The reduction meters read 20 log10 of the reduction in dB (-12..24 is a quarter of a decibel to about
    // 16 dB), so their scale prints the reduction itself at the place the meter shows it, from 0 at the top
    // (nothing lit) on.
    const auto values = down ? std::vector<double> { 0, 0.5, 1, 2, 3, 4, 6, 8, 15 }
                             : std::vector<double> { 0, -5, -10, -15, -20, -30, -40, -50 };
    for (auto v : values)
    {
        // Zero has no logarithm, so it is placed at the floor by hand. With the floor at -12, 1 dB
        // of reduction reads as 0, a third of the 36 dB span, and lands 72 pixels down a 216 pixel
        // bar.
        const auto shown = ! down ? v : v > 0.0 ? 20.0 * std::log10(v) : lowest;
        const auto share = (float) ((shown - lowest) / (highest - lowest));
        // Input bars grow from the bottom: -20 in -50..0 has a share of 0.6 and stands at 280 -
        // 120 = 160.
        const auto y = down ? bars.getY() + share * bars.getHeight() : bars.getBottom() - share * bars.getHeight();
        const auto text = v > 0.0 && v < 1.0 ? juce::String(v, 1) : numberText(v);
        labels.push_back(makeLabel(fonts, text, { x, y }, scaleHeight, false, Role::scale));
    }
    // Below the lowest scale number, which sits on the bars' bottom edge.
    const auto below = bars.getBottom() + 15.0f;
    labels.push_back(makeLabel(fonts, left.caption, { left.area.toFloat().getCentreX(), below }, captionHeight, true, Role::caption));
    labels.push_back(makeLabel(fonts, right.caption, { right.area.toFloat().getCentreX(), below }, captionHeight, true, Role::caption));
    labels.push_back(makeLabel(fonts, "dB", { x, below }, unitHeight, false, Role::unit));
}

std::vector<DefaultSkinLabel> DefaultSkinLayout::getLabels(const DefaultSkinFonts& fonts) const
{
    std::vector<DefaultSkinLabel> labels;

    // The brand is placed by its left edge and the tagline by its right one, so the tagline's x
    // depends on its measured width. Both keep 26 pixels from the panel's sides.
    auto brand = makeLabel(fonts, "HALVORK", {}, brandHeight, true, Role::brand, 0.22f);
    brand.area.setPosition(26.0f, (headerHeight - brand.area.getHeight()) * 0.5f + 1.0f);
    labels.push_back(brand);
    auto tagline = makeLabel(fonts, "STEREO CHANNEL COMPRESSOR", {}, taglineHeight, false, Role::tagline, 0.18f);
    tagline.area.setPosition(width - 26.0f - tagline.area.getWidth(), (headerHeight - tagline.area.getHeight()) * 0.5f + 1.0f);
    labels.push_back(tagline);

    for (auto& s : sections)
    {
        auto l = makeLabel(fonts, s.title, {}, sectionHeight, true, Role::section, sectionTracking);
        l.area.setPosition(s.area.getX() + 14.0f, s.area.getY() + 8.0f);
        labels.push_back(l);
    }

    // Titles of knobs in one row stand on one line, however high each knob's scale reaches.
    std::vector<std::pair<size_t, float>> titles;
    for (auto& c : controls)
    {
        switch (c.kind)
        {
            case Kind::knob:
            case Kind::selector:
                addKnobLabels(labels, fonts, c);
                // Searches backwards for the title just added, since a unit may follow it. The
                // loop lowers `i` in its test because an unsigned index cannot go below zero.
                for (size_t i = labels.size(); i-- > 0;)
                    if (labels[i].role == Role::title)
                    {
                        // Keeps the index and not a pointer, as `labels` goes on growing and may
                        // move its contents.
                        titles.push_back({ i, c.getCentre().y });
                        break;
                    }
                break;
            case Kind::toggle:
            {
                auto face = makeLabel(fonts, c.face, {}, faceHeight, true, Role::face, 0.06f);
                face.area = face.area.withCentre(c.area.toFloat().getCentre().translated(6.0f, 0.0f));
                // Ties the text on the switch to its control by id; the caption underneath carries
                // no id.
                face.control = c.id;
                labels.push_back(face);
                labels.push_back(makeLabel(fonts, c.caption, { c.getCentre().x, (float) c.area.getBottom() + 10.0f },
                                           captionHeight, false, Role::caption));
                break;
            }
            // Meter labels are made in pairs after the loop, because two bars share one scale.
            case Kind::meter: break;
        }
    }

    // Raises each title to the highest one among knobs whose centres differ by less than 8 pixels
    // in height. Make-up and mix at y 452 line up with each other but not with the knobs at 492.
    // Titles only move up, so the result does not depend on which is handled first.
    for (auto& [index, row] : titles)
        for (auto& [other, otherRow] : titles)
            if (std::abs(row - otherRow) < 8.0f)
                labels[index].area.setY(juce::jmin(labels[index].area.getY(), labels[other].area.getY()));

    // What the saturation stage is, over its one switch.
    const auto& saturation = sections[1].area;
    // Centred on the section but hung 18 pixels above the switch, so it follows if the switch row
    // moves.
    labels.push_back(makeLabel(fonts, juce::String(juce::CharPointer_UTF8("two-stage \xc2\xb7 asymmetric")),
                               { (float) saturation.getCentreX(), (float) findControl("ecoMode")->area.getY() - 18.0f },
                               captionHeight, false, Role::unit));

    // The left bar goes first, since its fill direction decides the scale for both. These ids must
    // stay in the constructor's list, as the labels take their places from them.
    addMeterLabels(labels, fonts, *findControl("input2"), *findControl("input1"));
    auto reductionTitle = makeLabel(fonts, "GAIN REDUCTION", {}, captionHeight, true, Role::caption, titleTracking);
    const auto reduction = findControl("reduction2")->area.getUnion(findControl("reduction1")->area).toFloat();
    // The bars start at y 102, so the title is centred at 90, clear of the scale's 0 at their top
    // edge.
    reductionTitle.area = reductionTitle.area.withCentre({ reduction.getCentreX(), reduction.getY() - 12.0f });
    labels.push_back(reductionTitle);
    addMeterLabels(labels, fonts, *findControl("reduction2"), *findControl("reduction1"));
    return labels;
}
