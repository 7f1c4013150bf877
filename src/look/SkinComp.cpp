/*
 * Turns a comp's value into a frame of its image strip and builds the mask the frame is drawn
 * through. Loading fills the settings and drops the old picture; the next request for the picture
 * reads it again under the skin's image lock, which the loader thread and the views share. A value
 * passes through the frame position to a frame index held within the loaded strip. The skin is
 * held weakly, so the methods that need it check for null first.
 */
#include "SkinComp.h"

#include "NumberText.h"
#include "Skin.h"
#include "SkinKnob.h"
#include "SkinPicture.h"

#include <cmath>

SkinComp::SkinComp(Skin* owner) : skin(owner)
{
    graphicArea.setBounds(0, 0, 20, 20);
    controlArea.setBounds(0, 0, 20, 20);
    graphicArea.addChangeListener(this);
}

SkinComp::~SkinComp()
{
    graphicArea.removeChangeListener(this);
    // Views hold the comp weakly: from here on they get null and leave its listener list alone.
    masterReference.clear();
}

// Which edge is dragged makes no difference: x = -5 with width 2 becomes x = 0 with width 4.
void SkinComp::checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>&, const juce::Rectangle<int>&,
                           bool, bool, bool, bool)
{
    bounds.setX(juce::jmax(0, bounds.getX()));
    bounds.setY(juce::jmax(0, bounds.getY()));
    bounds.setWidth(juce::jmax(4, bounds.getWidth()));
    bounds.setHeight(juce::jmax(4, bounds.getHeight()));
}

void SkinComp::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The control area follows the graphic area until the comp is given one of its own.
    if (source == &graphicArea && ! (bool) useControlArea.getValue())
        controlArea.setBounds(graphicArea);
}

juce::Component* SkinComp::createControl()
{
    return new SkinKnob(this);
}

void SkinComp::setValue(double newValue)
{
    value = newValue;
    sendChangeMessage();
}

namespace
{
// A number read from a skin: one that is not finite keeps the fallback.
double readFinite(const juce::XmlElement& e, const char* name, double fallback)
{
    const auto v = NumberText::readDoubleAttribute(e, name, fallback);
    return std::isfinite(v) ? v : fallback;
}

int readClampedInt(const juce::XmlElement& e, const char* name)
{
    return juce::jlimit(0, BoundsDriver::maximumCoordinate, e.getIntAttribute(name, 0));
}
} // namespace

void SkinComp::loadFromXml(const juce::XmlElement& e)
{
    interpolation = e.getBoolAttribute("interpolation", false);
    // Read before the areas, because the graphic area's change callback consults it.
    useControlArea = e.getBoolAttribute("usecontrollarea", false);
    setName(e.getStringAttribute("id"));
    // A missing or non-finite sensitivity keeps the present one, while the gradient below falls
    // back to 0.
    sensitivity = readFinite(e, "sensitivity", (double) sensitivity.getValue());
    graphicArea.setBounds(BoundsDriver::readClamped(e.getStringAttribute("graphicarea")));
    controlArea.setBounds(BoundsDriver::readClamped(e.getStringAttribute("controllarea")));
    type = e.getIntAttribute("type", 0);
    clip = e.getIntAttribute("clip", 0);
    end = readClampedInt(e, "end");
    // Capping start at end keeps the span from going negative: start 12 with end 8 is stored as 8
    // and 8.
    start = juce::jmin(readClampedInt(e, "start"), end);
    title = e.getStringAttribute("title");
    help = e.getStringAttribute("help");
    gradient = readFinite(e, "gradient", 0.0);
    // Loads happen while the loader is stopped, so nothing else touches the image now.
    image = juce::Image();
    imageGrant.release();
    imageLoaded = false;
    // Without the attribute the comp's place in its list counts, so the comp must be in the list
    // before it is loaded.
    parameterIndex = e.getIntAttribute("parameterIndex", getIndex());
    sendChangeMessage();
}

Skin* SkinComp::getSkin()
{
    return skin.get();
}

juce::File SkinComp::getImageFile()
{
    auto* s = skin.get();
    if (s == nullptr)
        return {};
    return SkinPicture::findInside(s->getFolder(), getName() + ".jpg");
}

juce::Image& SkinComp::getImage()
{
    auto* s = skin.get();
    if (s == nullptr)
        return image;
    const juce::ScopedLock sl(s->getImageLock());
    if (! imageLoaded)
    {
        image = SkinPicture::load(s->getFolder(), getName() + ".jpg", s->getMemoryBudget(), imageGrant);
        // Set even when the load gave no picture: a missing file is not tried again until the comp
        // is reloaded.
        imageLoaded = true;
    }
    return image;
}

double SkinComp::getFramePosition()
{
    // Value 0.5 with start 2 and end 10 gives 0.5 * 8 + 2 = 6.
    return getValue() * (end - start) + start;
}

int SkinComp::getNumFramesInImage()
{
    const auto& strip = getImage();
    const int frameHeight = graphicArea.getBounds().getHeight();
    if (! strip.isValid() || frameHeight <= 0)
        return 0;
    // A partial frame at the bottom is not counted: a strip 250 high with frames of 60 holds 4.
    return strip.getHeight() / frameHeight;
}

int SkinComp::getFrameIndex()
{
    // Frames count from the top of the strip whatever start is: position 6 with start 2 is frame
    // 4.
    const auto p = getFramePosition() - start;
    int frame = 0;
    if (type == 2)
        frame = p != 0.0 ? 1 : 0;
    else if (std::isfinite(p))
        frame = (int) juce::jlimit(0.0, (double) BoundsDriver::maximumCoordinate, std::trunc(p));
    // Without a picture the upper limit is 0, so the answer is frame 0 rather than -1.
    return juce::jlimit(0, juce::jmax(0, getNumFramesInImage() - 1), frame);
}

juce::Rectangle<int> SkinComp::getFrameSourceArea(int frame)
{
    const auto area = graphicArea.getBounds();
    return { 0, frame * area.getHeight(), area.getWidth(), area.getHeight() };
}

int SkinComp::getSensitivity()
{
    return (int) juce::jlimit(1.0, 1.0e6, (double) sensitivity.getValue());
}

juce::Image SkinComp::createOverlay(juce::Rectangle<int> size)
{
    return createOverlay(size, size);
}

juce::Image SkinComp::createOverlay(juce::Rectangle<int> size, juce::Rectangle<int> part)
{
    const int w = size.getWidth(), h = size.getHeight();
    part = part.getIntersection(size);
    // A zero-sized image is illegal, and clipping to an empty one crashes: such masks stay empty.
    if (w <= 0 || h <= 0 || ! SkinPicture::isAllowedSize(part.getWidth(), part.getHeight()))
        return {};

    juce::Image mask(juce::Image::ARGB, part.getWidth(), part.getHeight(), true);
    juce::Graphics g(mask);
    // The shapes are those of the whole size; the image holds the part.
    g.setOrigin(size.getPosition() - part.getPosition());
    const auto d = juce::jlimit(0.0, 1.0, (double) gradient.getValue());
    const auto fw = (float) w, fh = (float) h;
    const auto black = juce::Colours::black, clear = juce::Colours::transparentBlack;

    if (clip == 1)
    {
        if (d == 0.0)
            g.setColour(black);
        else
        {
            // The radius runs from the centre to the top edge. With a gradient of 0.25 and a
            // height of 200 the mask is opaque up to 75 from the centre and clear at 100.
            juce::ColourGradient radial(black, fw / 2, fh / 2, clear, fw / 2, 0.0f, true);
            radial.clearColours();
            radial.addColour(0.0, black);
            radial.addColour(1.0 - d, black);
            radial.addColour(1.0, clear);
            g.setGradientFill(radial);
        }
        g.fillEllipse(0.0f, 0.0f, fw, fh);
    }
    else if (clip == 0 || clip == 2)
    {
        // The gradient is the share of each side given to fading, split between both ends: width
        // 100 at 0.2 leaves 80 opaque, starting at 10.
        const int iw = w - (int) (w * d), ih = h - (int) (h * d);
        const int ox = (w - iw) / 2, oy = (h - ih) / 2;
        g.setColour(black);
        g.fillRect(ox, oy, iw, ih);
        if (d != 0.0)
        {
            // Fills one four-cornered border piece, opaque at the inner rectangle and clear at the
            // outer edge. The four pieces meet along the lines joining inner and outer corners.
            const auto strip = [&g](juce::Point<float> a, juce::Point<float> b, juce::Point<float> c,
                                    juce::Point<float> e, juce::Point<float> from, juce::Point<float> to) {
                juce::Path p;
                p.startNewSubPath(a);
                p.lineTo(b);
                p.lineTo(c);
                p.lineTo(e);
                p.closeSubPath();
                g.setGradientFill(juce::ColourGradient(juce::Colours::black, from, juce::Colours::transparentBlack, to, false));
                g.fillPath(p);
            };
            const auto fx = (float) ox, fy = (float) oy, fr = (float) (ox + iw), fb = (float) (oy + ih);
            strip({ 0, 0 }, { fw, 0 }, { fr, fy }, { fx, fy }, { fx, fy }, { fx, 0 });
            strip({ fx, fy }, { fx, fb }, { 0, fh }, { 0, 0 }, { fx, fy }, { 0, fy });
            strip({ fr, fy }, { fr, fb }, { fw, fh }, { fw, 0 }, { fr, fy }, { fw, fy });
            strip({ fx, fb }, { fr, fb }, { fw, fh }, { 0, fh }, { fx, fb }, { fx, fh });
        }
    }
    return mask;
}
