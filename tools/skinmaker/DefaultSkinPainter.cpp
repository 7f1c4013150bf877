/*
 * Draws the default skin's pictures with JUCE: one background for the whole panel and, for a
 * control, a vertical strip of its frames. The background has to be painted first, because a strip
 * starts each frame with a copy of what lies behind the control and draws the moving parts over
 * it. What stays still around a control, such as shadows, ticks and wells, therefore belongs to
 * the background. Both pictures take their texts from one list of labels, measured at
 * construction. Background code works in panel pixels, frame code in pixels from the control's own
 * top left corner.
 */
#include "DefaultSkinPainter.h"

#include "DefaultSkinFonts.h"

#include <cmath>

namespace
{
using Kind = DefaultSkinControl::Kind;
using Role = DefaultSkinLabel::Role;

// The panel's colours: dark graphite, warm white print and one amber light.
const juce::Colour panelTop { 0xff202226 }, panelBottom { 0xff16171a };
const juce::Colour plateTop { 0xff26292e }, plateBottom { 0xff1e2024 }, plateEdge { 0xff34383e }, plateShadow { 0xff0c0d0f };
const juce::Colour well { 0xff0b0c0e };
const juce::Colour amber { 0xffeea443 }, amberDark { 0xff3a2c19 };
const juce::Colour green { 0xff63cf92 }, red { 0xffef5b4b };
const juce::Colour printBright { 0xffebe6dc }, printTitle { 0xffe2ddd3 }, printScale { 0xffa9afb6 },
    printDim { 0xff80868e }, printSection { 0xffdca457 }, tickMajor { 0xffb3b8be }, tickMinor { 0xff646970 };

// The switch has no default, so a compiler can warn when a new role is left out; the return after
// it covers values outside the enum.
juce::Colour colourFor(Role role)
{
    switch (role)
    {
        case Role::brand: return printBright;
        case Role::tagline: return printDim;
        case Role::section: return printSection;
        case Role::title: return printTitle;
        case Role::caption: return printScale;
        case Role::scale: return printScale;
        case Role::unit: return printDim;
        case Role::face: return printScale;
    }
    return printScale;
}

// Angles run clockwise from straight up, as getAngle() gives them. With y growing downwards, angle
// 0 lands at (0, -radius) from the centre and a quarter turn at (radius, 0).
juce::Point<float> onCircle(juce::Point<float> centre, float radius, float angle)
{
    return centre + juce::Point<float>(std::sin(angle), -std::cos(angle)) * radius;
}

// addCentredArc counts its angles the same way as onCircle, so one getAngle() result serves arcs,
// ticks and pointers alike. The last argument starts a new subpath; without it a line would lead
// into the arc.
juce::Path arc(juce::Point<float> centre, float radius, float from, float to)
{
    juce::Path p;
    p.addCentredArc(centre.x, centre.y, radius, radius, 0.0f, from, to, true);
    return p;
}

// A soft shadow around a round control's seat, reaching spread pixels beyond it, a little lower than the
// control as if lit from above.
void paintSeatShadow(juce::Graphics& g, juce::Point<float> centre, float radius, float spread)
{
    const auto shadow = juce::Colours::black.withAlpha(0.55f);
    juce::ColourGradient shade(shadow, centre.x, centre.y + 2.0f, juce::Colours::transparentBlack, centre.x,
                               centre.y + radius + spread, true);
    // Keeps the shadow at full strength until 2 pixels inside the control's edge, then lets it
    // fade. The gradient's own radius is radius + spread - 2, so a radius of 30 and a spread of 7
    // put this stop at 28 / 35 = 0.8.
    shade.addColour((radius - 2.0f) / (radius + spread - 2.0f), shadow);
    g.setGradientFill(shade);
    g.fillEllipse(juce::Rectangle<float>(2 * (radius + spread), 2 * (radius + spread)).withCentre(centre.translated(0.0f, 2.0f)));
}

// Lit segments of a meter: the input's by level, the reduction's all amber.
juce::Colour segmentColour(const DefaultSkinControl& c, int segment)
{
    if (c.fillsDownwards)
        return amber;
    // One segment is 1 dB: segment 0 stands for -49 and segment 49 for 0. Green runs up to segment
    // 37 (-12 dB), amber from 38 (-11 dB) and red from 47 (-2 dB).
    const int dB = -50 + segment + 1;
    return dB > -3 ? red : dB > -12 ? amber : green;
}
} // namespace

DefaultSkinPainter::DefaultSkinPainter(const DefaultSkinLayout& l, const DefaultSkinFonts& f)
    : layout(l), fonts(f), labels(l.getLabels(f))
{
}

void DefaultSkinPainter::paintLabel(juce::Graphics& g, const DefaultSkinLabel& label, juce::Colour colour) const
{
    g.setColour(colour);
    g.setFont(fonts.get(label.height, label.bold, label.tracking));
    // The area holds the spacing JUCE adds after the last letter: start at its left edge.
    const auto just = label.role == Role::brand || label.role == Role::tagline || label.role == Role::section
                          ? juce::Justification::centredLeft
                          : juce::Justification::centred;
    // Only the left edge moves in by a pixel; the right edge stays, so a centred text shifts by
    // half a pixel. The final false means that a text too wide for its area gets no ellipsis.
    g.drawText(label.text, label.area.translated(1.0f, 0.0f).withWidth(label.area.getWidth() - 1.0f), just, false);
}

void DefaultSkinPainter::paintPanel(juce::Graphics& g) const
{
    const auto w = (float) DefaultSkinLayout::width, h = (float) DefaultSkinLayout::height;
    g.setGradientFill(juce::ColourGradient(panelTop, 0, 0, panelBottom, 0, h, false));
    g.fillAll();
    // A fine horizontal grain, the same on every build.
    juce::Random grain(0x48616c76);
    // Each row draws from the generator in turn, so an extra draw anywhere in the loop would
    // change the grain of the rows below it. The opacity stays under 2.5 percent.
    for (int y = 0; y < DefaultSkinLayout::height; ++y)
    {
        g.setColour((grain.nextBool() ? juce::Colours::white : juce::Colours::black).withAlpha(grain.nextFloat() * 0.025f));
        g.fillRect(0, y, DefaultSkinLayout::width, 1);
    }
    // The header band and its rule.
    const auto header = layout.getHeaderArea().toFloat();
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff1a1b1e), 0, 0, juce::Colour(0xff121315), 0, header.getBottom(), false));
    g.fillRect(header);
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    // The dark line is the header's own last row and the light one the first row beneath it: 43
    // and 44 for a header 44 pixels high.
    g.fillRect(0.0f, header.getBottom() - 1.0f, w, 1.0f);
    g.setColour(juce::Colours::white.withAlpha(0.05f));
    g.fillRect(0.0f, header.getBottom(), w, 1.0f);
}

// Needs the label that belongs to this section, since the hairline starts where the measured title
// ends. The title is drawn here, after the opaque plate that would otherwise cover it.
void DefaultSkinPainter::paintSection(juce::Graphics& g, const DefaultSkinSection& s, const DefaultSkinLabel& title) const
{
    const auto r = s.area.toFloat();
    g.setColour(plateShadow.withAlpha(0.8f));
    // Grown by 1 and lowered by 1.5, the shadow shows 2.5 pixels below the plate and 1 at each
    // side, but nothing above it.
    g.fillRoundedRectangle(r.translated(0.0f, 1.5f).expanded(1.0f), 7.0f);
    g.setGradientFill(juce::ColourGradient(plateTop, 0, r.getY(), plateBottom, 0, r.getBottom(), false));
    g.fillRoundedRectangle(r, 6.0f);
    g.setColour(plateEdge);
    // Half a pixel inwards, the one-pixel outline falls on whole pixels and stays within the
    // plate.
    g.drawRoundedRectangle(r.reduced(0.5f), 6.0f, 1.0f);
    g.setColour(juce::Colours::white.withAlpha(0.05f));
    g.drawHorizontalLine((int) r.getY() + 1, r.getX() + 6.0f, r.getRight() - 6.0f);
    // A hairline from the title to the plate's right edge.
    const auto y = title.area.getCentreY() + 0.5f;
    g.setColour(plateEdge.brighter(0.1f));
    // The line ends 14 pixels before the plate's right edge. With that edge at 300 and the title
    // ending at 90, it starts at 98 and is 188 wide, up to 286.
    g.fillRect(juce::Rectangle<float>(title.area.getRight() + 8.0f, y, r.getRight() - 14.0f - title.area.getRight() - 8.0f, 1.0f));
    paintLabel(g, title, colourFor(title.role));
}

// Paints only what lies around or beneath a control; its moving parts come from paintFrame().
// Round controls take their radius from the width alone, so their areas should be square.
void DefaultSkinPainter::paintControlSurround(juce::Graphics& g, const DefaultSkinControl& c) const
{
    const auto centre = c.getCentre();
    const auto r = c.area.getWidth() * 0.5f;
    switch (c.kind)
    {
        case Kind::knob:
        {
            paintSeatShadow(g, centre, r, 7.0f);
            for (auto& m : c.marks)
            {
                // A mark with a text gets the longer, brighter and thicker tick.
                const bool major = m.text.isNotEmpty();
                const auto a = c.getAngle(m.position);
                g.setColour(major ? tickMajor : tickMinor);
                g.drawLine(juce::Line<float>(onCircle(centre, r + 2.5f, a), onCircle(centre, r + (major ? 7.5f : 5.5f), a)),
                           major ? 1.4f : 1.0f);
            }
            break;
        }
        case Kind::selector:
        {
            paintSeatShadow(g, centre, r, 6.0f);
            for (auto& m : c.marks)
            {
                g.setColour(tickMajor);
                g.fillEllipse(juce::Rectangle<float>(3.6f, 3.6f).withCentre(onCircle(centre, r + 5.0f, c.getAngle(m.position))));
            }
            break;
        }
        case Kind::toggle:
        case Kind::meter:
        {
            // The well reaches a few pixels beyond the control's area, so a rim of it stays
            // visible around the strip.
            const auto seat = c.area.toFloat().expanded(c.kind == Kind::meter ? 3.0f : 2.5f);
            g.setColour(well);
            g.fillRoundedRectangle(seat, 3.5f);
            g.setColour(juce::Colours::white.withAlpha(0.07f));
            g.drawHorizontalLine((int) seat.getBottom(), seat.getX() + 3.0f, seat.getRight() - 3.0f);
            break;
        }
    }
}

// The bars must be passed in their order on the panel: swapped, the test for texts between them
// would reject every label there.
void DefaultSkinPainter::paintMeterTicks(juce::Graphics& g, const DefaultSkinControl& left, const DefaultSkinControl& right) const
{
    // A short tick beside each bar at every printed value of the scale between them.
    const auto bars = left.area.getUnion(right.area).toFloat();
    for (auto& l : labels)
    {
        // Picks the scale texts by position: the centre must lie between the two bars, and at most
        // about 8 pixels above or below them, which keeps the texts at the ends of the scale.
        if (l.role != Role::scale || ! bars.expanded(0.0f, 8.0f).contains(l.area.getCentre())
            || l.area.getCentreX() < left.area.getRight() || l.area.getCentreX() > right.area.getX())
            continue;
        const auto y = std::round(l.area.getCentreY()) - 0.5f;
        g.setColour(tickMinor);
        // Both ticks are 2.5 pixels long and keep 4 pixels from their bar; the right one starts at
        // -6.5 so that it ends at -4.
        g.fillRect(juce::Rectangle<float>((float) left.area.getRight() + 4.0f, y, 2.5f, 1.0f));
        g.fillRect(juce::Rectangle<float>((float) right.area.getX() - 6.5f, y, 2.5f, 1.0f));
    }
}

juce::Image DefaultSkinPainter::paintBackground() const
{
    juce::Image image(juce::Image::RGB, DefaultSkinLayout::width, DefaultSkinLayout::height, true);
    juce::Graphics g(image);
    paintPanel(g);
    // Labels are matched to sections by title, so each section needs a title of its own and a
    // label with exactly that text; without one its plate is not drawn.
    for (auto& s : layout.getSections())
        for (auto& l : labels)
            if (l.role == Role::section && l.text == s.title)
                paintSection(g, s, l);
    for (auto& c : layout.getControls())
        paintControlSurround(g, c);
    // The layout must hold these four ids, as the pointers are dereferenced at once.
    paintMeterTicks(g, *layout.findControl("input2"), *layout.findControl("input1"));
    paintMeterTicks(g, *layout.findControl("reduction2"), *layout.findControl("reduction1"));
    // Section titles are already on their plates, and faces are left to the strips because their
    // colour changes with the toggle's state.
    for (auto& l : labels)
        if (l.role != Role::section && l.role != Role::face)
            paintLabel(g, l, colourFor(l.role));
    // A thin amber rule under the name.
    for (auto& l : labels)
        if (l.role == Role::brand)
        {
            g.setColour(amber);
            g.fillRect(juce::Rectangle<float>(l.area.getX() + 1.0f, l.area.getBottom() + 1.0f, 22.0f, 2.0f));
        }
    return image;
}

// Stacks the frames from top to bottom, frame 0 first: a control of 60 by 60 pixels with 64 frames
// gives a strip of 60 by 3840. The background must be the panel at scale 1, since the control's
// area is used directly to cut out its piece.
juce::Image DefaultSkinPainter::paintStrip(const DefaultSkinControl& c, const juce::Image& background) const
{
    const int w = c.area.getWidth(), h = c.area.getHeight(), n = c.getNumFrames();
    juce::Image strip(juce::Image::RGB, w, h * n, true);
    juce::Graphics g(strip);
    for (int f = 0; f < n; ++f)
    {
        juce::Graphics::ScopedSaveState state(g);
        // The clip is set in strip coordinates and so has to come before the origin moves;
        // afterwards frame 2 of height 60 would be clipped at 240 instead of 120. It keeps glows
        // and shadows out of the neighbouring frames. The saved state undoes both for the next
        // frame.
        g.reduceClipRegion(0, f * h, w, h);
        g.setOrigin(0, f * h);
        // The strip has no alpha channel, so each frame carries its surroundings with it. That
        // includes ticks reaching into the square corners outside a round control.
        g.drawImage(background, 0, 0, w, h, c.area.getX(), c.area.getY(), w, h);
        paintFrame(g, c, f);
    }
    return strip;
}

// Knobs and selectors turn the frame into a value from 0 to 1, while a meter takes the frame
// number itself as its count of lit segments.
void DefaultSkinPainter::paintFrame(juce::Graphics& g, const DefaultSkinControl& c, int frame) const
{
    switch (c.kind)
    {
        case Kind::knob: paintKnob(g, c, c.getFrameValue(frame)); break;
        case Kind::selector: paintSelector(g, c, c.getFrameValue(frame)); break;
        case Kind::toggle: paintToggle(g, c, frame > 0); break;
        case Kind::meter: paintMeter(g, c, frame); break;
    }
}

void DefaultSkinPainter::paintKnob(juce::Graphics& g, const DefaultSkinControl& c, double value) const
{
    const auto size = (float) c.area.getWidth();
    const juce::Point<float> centre(size * 0.5f, size * 0.5f);
    const auto r = size * 0.5f;
    const auto a0 = c.getAngle(0.0), a = c.getAngle(value);
    const auto stroke = juce::PathStrokeType(size > 70 ? 3.6f : 3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    // The value arc in its groove.
    const auto trackRadius = r - 3.5f;
    g.setColour(well);
    g.strokePath(arc(centre, trackRadius, a0, c.getAngle(1.0)), juce::PathStrokeType(stroke.getStrokeThickness() + 1.4f));
    // At value 0 the arc has no length, so frame 0 shows the bare groove.
    if (a > a0 + 0.001f)
    {
        g.setColour(amber.withAlpha(0.22f));
        g.strokePath(arc(centre, trackRadius, a0, a), juce::PathStrokeType(stroke.getStrokeThickness() + 3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour(amber);
        g.strokePath(arc(centre, trackRadius, a0, a), stroke);
    }

    // The cap: a turned skirt with a fine grip that turns with it, and a slightly dished face.
    const auto cap = r - 8.5f;
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.fillEllipse(juce::Rectangle<float>(2 * cap + 3.0f, 2 * cap + 3.0f).withCentre(centre.translated(0.0f, 1.0f)));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff575b62), centre.x, centre.y - cap,
                                           juce::Colour(0xff1a1c20), centre.x, centre.y + cap, false));
    g.fillEllipse(juce::Rectangle<float>(2 * cap, 2 * cap).withCentre(centre));
    // The count grows with the cap, which keeps the ridges about 4 pixels apart at the rim on any
    // size: a 60 pixel knob has a cap radius of 21.5 and 34 ridges.
    const int ridges = (int) (cap * 1.6f);
    g.setColour(juce::Colours::black.withAlpha(0.28f));
    for (int i = 0; i < ridges; ++i)
    {
        // Counting from the pointer's angle makes the grip turn with the value.
        const auto ra = a + juce::MathConstants<float>::twoPi * (float) i / (float) ridges;
        g.drawLine(juce::Line<float>(onCircle(centre, cap * 0.86f, ra), onCircle(centre, cap - 0.6f, ra)), 0.8f);
    }
    const auto face = cap * 0.82f;
    // Darker at the top and lighter below, the reverse of the skirt, which makes the face look
    // hollow.
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff2b2e33), centre.x, centre.y - face,
                                           juce::Colour(0xff373a40), centre.x, centre.y + face, false));
    g.fillEllipse(juce::Rectangle<float>(2 * face, 2 * face).withCentre(centre));
    g.setColour(juce::Colours::white.withAlpha(0.08f));
    g.drawEllipse(juce::Rectangle<float>(2 * face, 2 * face).withCentre(centre), 0.8f);

    // The pointer.
    g.setColour(juce::Colour(0xfff4f0e7));
    // The pointer grows with the knob but is at least 2.2 pixels thick: 84 pixels give 3.0, while
    // 56 would give 2.0 and get 2.2.
    g.drawLine(juce::Line<float>(onCircle(centre, face * 0.32f, a), onCircle(centre, face * 0.94f, a)), juce::jmax(2.2f, size / 28.0f));
}

void DefaultSkinPainter::paintSelector(juce::Graphics& g, const DefaultSkinControl& c, double value) const
{
    const auto size = (float) c.area.getWidth();
    const juce::Point<float> centre(size * 0.5f, size * 0.5f);
    const auto cap = size * 0.5f - 2.0f;
    const auto a = c.getAngle(value);

    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.fillEllipse(juce::Rectangle<float>(2 * cap + 3.0f, 2 * cap + 3.0f).withCentre(centre.translated(0.0f, 1.0f)));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff4a4e55), centre.x, centre.y - cap,
                                           juce::Colour(0xff17191c), centre.x, centre.y + cap, false));
    g.fillEllipse(juce::Rectangle<float>(2 * cap, 2 * cap).withCentre(centre));

    // A raised bar across the cap, its pointing end marked.
    juce::Path bar;
    const auto barWidth = cap * 0.62f;
    // Built upright around the origin, so that the rotation below turns it about its middle before
    // it is moved to the centre.
    bar.addRoundedRectangle(-barWidth * 0.5f, -cap * 0.97f, barWidth, cap * 1.94f, barWidth * 0.5f);
    const auto turn = juce::AffineTransform::rotation(a).translated(centre);
    g.setColour(juce::Colours::black.withAlpha(0.5f));
    // The offset is added after the rotation, so the shadow falls downwards whichever way the bar
    // points. The gradient that follows is not turned either, and the light keeps coming from
    // above.
    g.fillPath(bar, turn.translated(0.0f, 1.5f));
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff62666e), centre.x, centre.y - cap,
                                           juce::Colour(0xff2a2d32), centre.x, centre.y + cap, false));
    g.fillPath(bar, turn);
    g.setColour(juce::Colours::white.withAlpha(0.1f));
    g.strokePath(bar, juce::PathStrokeType(0.8f), turn);
    g.setColour(juce::Colour(0xfff4f0e7));
    // The bar looks the same at both ends; only this line tells which one points to the position.
    g.drawLine(juce::Line<float>(onCircle(centre, cap * 0.45f, a), onCircle(centre, cap * 0.86f, a)), 2.4f);
}

void DefaultSkinPainter::paintToggle(juce::Graphics& g, const DefaultSkinControl& c, bool on) const
{
    // The inset of one pixel leaves room for the outline, which is centred on this edge.
    const auto r = juce::Rectangle<float>((float) c.area.getWidth(), (float) c.area.getHeight()).reduced(1.0f);
    // Pressed in when on: a flatter, darker face.
    g.setGradientFill(juce::ColourGradient(on ? juce::Colour(0xff2c2f34) : juce::Colour(0xff43474e), 0, r.getY(),
                                           on ? juce::Colour(0xff25272b) : juce::Colour(0xff2a2c31), 0, r.getBottom(), false));
    g.fillRoundedRectangle(r, 3.5f);
    g.setColour(juce::Colours::white.withAlpha(on ? 0.04f : 0.11f));
    g.drawHorizontalLine((int) r.getY() + 1, r.getX() + 3.0f, r.getRight() - 3.0f);
    g.setColour(juce::Colours::black.withAlpha(0.8f));
    g.drawRoundedRectangle(r, 3.5f, 1.0f);

    const juce::Point<float> lamp(r.getX() + 11.0f, r.getCentreY());
    if (on)
    {
        // Fades to a transparent amber over 9 pixels, the radius of the ellipse filled with it, so
        // the glow has no visible edge.
        g.setGradientFill(juce::ColourGradient(amber.withAlpha(0.45f), lamp.x, lamp.y, amber.withAlpha(0.0f), lamp.x + 9.0f, lamp.y, true));
        g.fillEllipse(juce::Rectangle<float>(18.0f, 18.0f).withCentre(lamp));
    }
    g.setColour(on ? juce::Colour(0xffffc46e) : amberDark);
    g.fillEllipse(juce::Rectangle<float>(6.5f, 6.5f).withCentre(lamp));
    g.setColour(juce::Colours::black.withAlpha(0.6f));
    g.drawEllipse(juce::Rectangle<float>(7.5f, 7.5f).withCentre(lamp), 0.8f);

    // Label areas are in panel pixels and must be moved into the frame: with the control at x =
    // 600, a face at 622 is drawn at 22.
    for (auto& l : labels)
        if (l.role == Role::face && l.control == c.id)
            paintLabel(g, { l.text, l.area.translated((float) -c.area.getX(), (float) -c.area.getY()), l.height, l.bold, l.tracking, l.role, l.control },
                       on ? printBright : printScale);
}

void DefaultSkinPainter::paintMeter(juce::Graphics& g, const DefaultSkinControl& c, int lit) const
{
    // Whole pixels only: 152 pixels for 50 segments give a pitch of 3, and the 2 left over stay
    // unpainted beyond the last segment. jmax avoids a division by zero when there are no
    // segments, and the loop then draws nothing.
    const int w = c.area.getWidth(), pitch = c.area.getHeight() / juce::jmax(1, c.segments);
    for (int i = 0; i < c.segments; ++i)
    {
        // Segment 0 is the one that lights first: at the bottom for a rising meter (y = 147 with a
        // height of 150 and a pitch of 3), at the top for one that fills downwards.
        const int y = c.fillsDownwards ? i * pitch : c.area.getHeight() - (i + 1) * pitch;
        const auto colour = segmentColour(c, i);
        // Unlit segments keep a dull trace of their own colour, so the zones can be seen in frame
        // 0 too.
        g.setColour(i < lit ? colour : colour.withMultipliedSaturation(0.5f).withMultipliedBrightness(0.2f));
        // One row of each pitch is left free as the gap between segments, so the pitch has to be
        // at least 2 for anything to show.
        g.fillRect(1, y, w - 2, pitch - 1);
    }
}
