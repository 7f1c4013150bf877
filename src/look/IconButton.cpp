/*
 * Draws one icon between a rounded face, painted first, and a bevel painted over it. The button
 * listens to itself: a change of its state comes back through buttonStateChanged to recolour. That
 * method chooses the icon's colours from the toggle state and repaints.
 */
#include "IconButton.h"

#include "PimseyLook.h"
#include "SVGIcon.h"

namespace
{
constexpr float faceDepth = 10.0f;

void setIconShape(juce::ShapeButton& button, const juce::String& iconId)
{
    // The flags leave the button's size alone, keep the icon's proportions and add a drop shadow.
    button.setShape(SVGIcon::getInstance()->getPath(iconId), false, true, true);
}
} // namespace

IconButton::IconButton(const juce::String& icon, const juce::String& name)
    : juce::ShapeButton(name.isEmpty() ? icon : name, PimseyLook::getInstance()->textColour,
                        PimseyLook::getInstance()->lineColour, PimseyLook::getInstance()->blackColour),
      iconId(icon)
{
    setIconShape(*this, iconId);
    addListener(this);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setBufferedToImage(true);
}

IconButton::~IconButton()
{
    removeListener(this);
}

void IconButton::setIcon(const juce::String& newIconId)
{
    if (newIconId == iconId)
        return;
    iconId = newIconId;
    setIconShape(*this, iconId);
}

void IconButton::setToggle(bool on)
{
    setToggleState(on, juce::dontSendNotification);
    // The toggle was set without notification, so no listener call brings the new colours; they
    // are set here.
    recolour();
}

void IconButton::setButtonEnabled(bool on)
{
    // Clicks on a disabled button pass through to what lies behind it.
    setInterceptsMouseClicks(on, on);
    setEnabled(on);
    setMouseCursor(on ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    setAlpha(on ? 1.0f : 0.3f);
    recolour();
}

void IconButton::buttonStateChanged(juce::Button*)
{
    recolour();
}

void IconButton::recolour()
{
    const auto* look = PimseyLook::getInstance();
    setColours(getToggleState() ? look->accentColour : look->textColour, look->lineColour, look->accentColour);
    repaint();
}

void IconButton::paint(juce::Graphics& g)
{
    PimseyLook::getInstance()->fillRoundedBase(g, 0.0f, 0.0f, (float) getWidth(), (float) getHeight(), -1.0f);
    juce::ShapeButton::paint(g);
}

void IconButton::paintOverChildren(juce::Graphics& g)
{
    // Negative connected-edge flags ask for a bare face (the about box's close button).
    if (getConnectedEdgeFlags() < 0)
        return;

    const auto* look = PimseyLook::getInstance();
    // Transparent white stands for the look's base colour, and a negative depth draws the pressed
    // face sunken.
    look->drawBevel(g, juce::Colours::transparentWhite, 0.0f, 0.0f, (float) getWidth(), (float) getHeight(),
                    isDown() ? -faceDepth : faceDepth, -1.0f);
    if (! isEnabled())
        g.fillAll(look->shadeColour);
}
