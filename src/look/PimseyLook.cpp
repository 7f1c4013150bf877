/*
 * Paints the standard JUCE widgets as flat rounded faces with a bevelled edge. Many draw methods
 * take the same path: a filled face, text through drawTextInBox, then the bevel through
 * drawFaceBevel or drawBevel, so a change in those helpers shows across many widgets. The helpers
 * share some conventions: a negative corner size means the default corner, transparent white means
 * the base colour, and the sign of the depth tells a raised face from a sunken one. Layers cover
 * what was painted before them, so the order of calls within a method matters.
 */
#include "PimseyLook.h"

#include "IconButton.h"
#include "SVGIcon.h"

JUCE_IMPLEMENT_SINGLETON(PimseyLook)

namespace
{
constexpr float defaultCorner = 5.0f;
constexpr float faceDepth = 10.0f;
constexpr float maximumBoxFontHeight = 12.0f;

// The arrow is rounded at a size of 15 by 15 and scaled later, so its corners grow and shrink with
// it.
juce::Path makeArrowPath()
{
    juce::Path triangle;
    triangle.addTriangle(0.0f, 0.0f, 7.5f, 15.0f, 15.0f, 0.0f);
    return triangle.createPathWithRoundedCorners(defaultCorner);
}

juce::Path scrollArrow(int direction, float w, float h)
{
    juce::Path triangle;
    // JUCE numbers the directions 0 up, 1 right, 2 down and 3 left. Sideways buttons get an empty
    // path, which drawScrollbarButton skips before drawing the bevel.
    if (direction == 2)
        triangle.addTriangle(0.0f, 0.0f, w / 2.0f, h, w, 0.0f);
    else if (direction == 0)
        triangle.addTriangle(w / 2.0f, 0.0f, w, h, 0.0f, h);
    else
        return triangle;
    return triangle.createPathWithRoundedCorners(defaultCorner);
}
} // namespace

PimseyLook::PimseyLook() : arrowPath(makeArrowPath())
{
    // These ids are read by the JUCE drawing code the look does not replace, such as the popup
    // menu items of LookAndFeel_V2.
    setColour(juce::ListBox::textColourId, textColour);
    setColour(juce::TextEditor::highlightColourId, accentColour);
    setColour(juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour(juce::PopupMenu::highlightedBackgroundColourId, accentColour);
    setColour(juce::PopupMenu::highlightedTextColourId, textColour);
    setColour(juce::PopupMenu::textColourId, textColour);
    setColour(juce::PopupMenu::headerTextColourId, textColour);
}

PimseyLook::~PimseyLook()
{
    // Components without a look of their own paint with the default one, so it is handed back to
    // JUCE before this object goes.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    clearSingletonInstance();
}

//==============================================================================
void PimseyLook::fillRoundedBox(juce::Graphics& g, const juce::Colour& colour, float x, float y, float w, float h,
                                float cornerSize) const
{
    g.setColour(colour);
    // Zero is a real corner size and gives square corners; only a negative one falls back to 5.
    g.fillRoundedRectangle(x, y, w, h, cornerSize < 0.0f ? defaultCorner : cornerSize);
}

void PimseyLook::fillRoundedBase(juce::Graphics& g, float x, float y, float w, float h, float cornerSize) const
{
    fillRoundedBox(g, baseColour, x, y, w, h, cornerSize);
}

void PimseyLook::drawBevel(juce::Graphics& g, const juce::Colour& colour, float x, float y, float w, float h,
                           float depth, float cornerSize) const
{
    const juce::Colour c = colour == juce::Colours::transparentWhite ? baseColour : colour;
    const float corner = cornerSize < 0.0f ? defaultCorner : cornerSize;
    // JUCE caps brightness at 1: a face of brightness 0.6 gives 0.3, 0.9 and 1.0 for the three
    // shades.
    const juce::Colour dark = c.withMultipliedBrightness(0.5f);
    const juce::Colour light = c.withMultipliedBrightness(1.5f);
    const juce::Colour lighter = c.withMultipliedBrightness(2.0f);

    if (depth > 0.0f)
    {
        g.setGradientFill(juce::ColourGradient(light, 0.0f, y, dark, 0.0f, y + h, false));
        g.drawRoundedRectangle(x, y, w, h, corner, 1.0f);

        // The shading stays within the box: a depth of 10 on a height of 6 becomes 6.
        const float d = juce::jmin(depth, h);
        if (d <= 0.0f)
            return;
        // Past its ends a gradient keeps its end colour, so filling the whole shape tints one band
        // only. With a height of 20 and a depth of 10 measured from y 0, this pass darkens 10 to
        // 20, growing to alpha 0.2 at the bottom edge, and the next lightens 0 to 10, fading out
        // downwards.
        g.setGradientFill(juce::ColourGradient(dark.withAlpha(0.0f), 0.0f, y + h - d,
                                               dark.withAlpha(0.2f), 0.0f, y + h, false));
        g.fillRoundedRectangle(x, y, w, h, corner);
        g.setGradientFill(juce::ColourGradient(lighter.withAlpha(0.2f), 0.0f, y,
                                               lighter.withAlpha(0.0f), 0.0f, y + d, false));
        g.fillRoundedRectangle(x, y, w, h, corner);
    }
    else
    {
        // Sunken: the outline is turned over, dark at the top, and a single faint shadow below the
        // upper edge replaces the two bands. A depth of -10 on a height of 20 fades from alpha 0.1
        // at the top to nothing halfway down.
        g.setGradientFill(juce::ColourGradient(light, 0.0f, y + h, dark, 0.0f, y, false));
        g.drawRoundedRectangle(x, y, w, h, corner, 1.0f);

        // A zero depth leaves only the outline: a gradient of no length has no direction.
        const float d = juce::jmin(std::abs(depth), h);
        if (d <= 0.0f)
            return;
        g.setGradientFill(juce::ColourGradient(dark.withAlpha(0.1f), 0.0f, y,
                                               dark.withAlpha(0.0f), 0.0f, y + d, false));
        g.fillRoundedRectangle(x, y, w, h, corner);
    }
}

void PimseyLook::drawFaceBevel(juce::Graphics& g, float w, float h, float depth) const
{
    drawBevel(g, juce::Colours::transparentWhite, 0.0f, 0.0f, w, h, depth, -1.0f);
}

juce::Font PimseyLook::getFontForBox(float, float height) const
{
    // Heights from 15 up give the limit of 12, since 0.8 times 15 is 12; a height of 10 gives 8. A
    // height of exactly 0 counts as one row, so the font has a size even for a box with no room.
    const float h = height == 0.0f ? (float) rowSize : height;
    return juce::Font(juce::jmin(maximumBoxFontHeight, 0.8f * h), juce::Font::plain);
}

float PimseyLook::getCornerSize(float, float) const
{
    return defaultCorner;
}

// The arguments choose the font in layers. A minimum scale other than 1 picks a font from the box,
// a font height of 0 or more then replaces it with a plain font of that height, and with a scale
// of 1 and a negative height the font already set in the context stays. Colour falls back to the
// look's text colour when none is given.
void PimseyLook::drawTextInBox(juce::Graphics& g, const juce::String& text, const juce::Rectangle<float>& box,
                               const juce::Justification& justification, float minimumHorizontalScale,
                               float fontHeight, std::optional<juce::Colour> colour) const
{
    // Two pixels of margin on each side, never below zero: 30 by 20 leaves 26 by 16, and a box
    // narrower than 4 leaves a width of 0.
    const juce::Rectangle<float> inner(box.getX() + 2.0f, box.getY() + 2.0f, juce::jmax(0.0f, box.getWidth() - 4.0f),
                                       juce::jmax(0.0f, box.getHeight() - 4.0f));
    const bool lookChoosesFont = minimumHorizontalScale != 1.0f;

    // The shorter side sets the font height, because text in a tall box is turned and has only the
    // width to stand in.
    if (lookChoosesFont)
        g.setFont(getFontForBox(inner.getWidth(), juce::jmin(inner.getWidth(), inner.getHeight())));
    if (fontHeight >= 0.0f)
        g.setFont(juce::Font(fontHeight, juce::Font::plain));
    g.setColour(colour.value_or(textColour));

    if (inner.getHeight() > inner.getWidth())
    {
        // Turned a quarter turn, reading downwards. The turn is taken about the box's own origin so that
        // a box anywhere in the component keeps its text inside it.
        const auto turn = juce::AffineTransform::translation(-box.getX(), -box.getY())
                              .translated(inner.getWidth(), 0.0f)
                              .rotated(juce::MathConstants<float>::halfPi, inner.getWidth(), 0.0f)
                              .translated(box.getWidth() / 4.0f, 0.0f)
                              .translated(box.getX(), box.getY());
        // Restores the context on leaving, so the caller's bevel is not turned as well.
        juce::Graphics::ScopedSaveState saved(g);
        g.addTransform(turn);
        // Width and height change places, since the text is laid out before the turn. For a box of
        // 20 by 100 at 0, 0 it is laid out over x 2 to 98 and y 2 to 18; the turn sends a point x,
        // y to 21 - y, x, so it lands on x 3 to 19 and y 2 to 98.
        g.drawText(text, (int) inner.getX(), (int) inner.getY(), (int) inner.getHeight(), (int) inner.getWidth(),
                   justification, true);
        return;
    }

    const float lineHeight = lookChoosesFont ? (float) rowSize : g.getCurrentFont().getHeight();
    // Rounded to the nearest whole line: with a minimum scale of 1 and a font height of 12, an
    // inner height of 16 gives one line and 20 gives two.
    const int lines = juce::roundToInt(inner.getHeight() / lineHeight);
    // Rounded outwards, so that the whole-pixel area covers the box: an inner range of 2.5 to 10.2
    // becomes a left of 2 and a width of 9.
    const int left = (int) std::floor(inner.getX());
    const int top = (int) std::floor(inner.getY());
    const juce::Rectangle<int> area(left, top, (int) std::ceil(inner.getRight()) - left,
                                    (int) std::ceil(inner.getBottom()) - top);
    g.drawFittedText(text, area, justification, lines, minimumHorizontalScale);
}

//==============================================================================
void PimseyLook::drawScrollbarButton(juce::Graphics& g, juce::ScrollBar&, int width, int height, int buttonDirection,
                                     bool, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    juce::Path arrow = scrollArrow(buttonDirection, (float) width, (float) height);
    if (! arrow.isEmpty())
    {
        // Fitted with its proportions kept inside a margin of 2 pixels; it is only outlined until
        // the mouse is over it or presses it.
        arrow.applyTransform(arrow.getTransformToScaleToFit(2.0f, 2.0f, (float) width - 4.0f, (float) height - 4.0f,
                                                            true));
        g.setColour(textColour);
        if (shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown)
            g.fillPath(arrow);
        else
            g.strokePath(arrow, juce::PathStrokeType(1.0f));
    }
    drawFaceBevel(g, (float) width, (float) height, faceDepth);
}

void PimseyLook::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                               bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool, bool)
{
    g.fillAll(baseColour.darker(0.4f));
    drawBevel(g, juce::Colours::transparentWhite, (float) x, (float) y, (float) width, (float) height, 0.0f, -1.0f);

    const juce::Rectangle<float> thumb = isScrollbarVertical
                                             ? juce::Rectangle<int>(x, thumbStartPosition, width, thumbSize).toFloat()
                                             : juce::Rectangle<int>(thumbStartPosition, y, thumbSize, height).toFloat();
    fillRoundedBox(g, baseColour, thumb.getX(), thumb.getY(), thumb.getWidth(), thumb.getHeight(), defaultCorner);
    drawBevel(g, juce::Colours::transparentWhite, thumb.getX(), thumb.getY(), thumb.getWidth(), thumb.getHeight(),
              faceDepth, -1.0f);
}

int PimseyLook::getDefaultScrollbarWidth()
{
    return rowSize;
}

// Equal to the default bar width, so at that width the arrow buttons are square.
int PimseyLook::getScrollbarButtonSize(juce::ScrollBar&)
{
    return rowSize;
}

//==============================================================================
void PimseyLook::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const float w = (float) button.getWidth();
    const float h = (float) button.getHeight();
    // Hover and press are not shown here: JUCE calls drawButtonText after this for a text button,
    // and that method adds them over the text.
    fillRoundedBox(g, button.getToggleState() ? accentColour : baseColour, 0.0f, 0.0f, w, h, defaultCorner);

    g.setColour(lineColour);
    if (button.isConnectedOnBottom())
        g.drawLine(0.0f, h - 1.0f, w, h - 1.0f);
    if (button.isConnectedOnTop())
        g.drawLine(0.0f, 0.0f, w, 0.0f);
    if (button.isConnectedOnLeft())
        g.drawLine(0.0f, 0.0f, 0.0f, h);
    if (button.isConnectedOnRight())
        g.drawLine(w - 1.0f, 0.0f, w - 1.0f, h);
}

void PimseyLook::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                                bool shouldDrawButtonAsDown)
{
    const float w = (float) button.getWidth();
    const float h = (float) button.getHeight();
    drawTextInBox(g, button.getButtonText(), { 0.0f, 0.0f, w, h }, juce::Justification::centred);

    if (! button.isEnabled())
        g.fillAll(shadeColour);
    else if (shouldDrawButtonAsHighlighted)
        fillRoundedBox(g, hoverColour, 0.0f, 0.0f, w, h, defaultCorner);

    // Drawn last, so shade and hover do not hide the edge; a pressed button looks sunken.
    drawFaceBevel(g, w, h, shouldDrawButtonAsDown ? -faceDepth : faceDepth);
}

void PimseyLook::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown)
{
    const float w = (float) button.getWidth();
    const float h = (float) button.getHeight();
    // JUCE makes one call for the whole toggle button, so the face is drawn from here; the accent
    // colour alone shows the toggled state.
    drawButtonBackground(g, button, baseColour, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    drawTextInBox(g, button.getButtonText(), { 0.0f, 0.0f, w, h }, juce::Justification::centred);
    drawFaceBevel(g, w, h, faceDepth);

    if (shouldDrawButtonAsHighlighted)
        fillRoundedBox(g, hoverColour, 0.0f, 0.0f, w, h, defaultCorner);
}

void PimseyLook::drawTickBox(juce::Graphics& g, juce::Component&, float x, float y, float w, float h, bool ticked,
                             bool, bool, bool)
{
    const auto shape = SVGIcon::getInstance()->getPath(ticked ? "checked" : "empty");
    g.setColour(textColour);
    g.fillPath(shape, shape.getTransformToScaleToFit({ x - 5.0f, y, w, h }, true));
}

void PimseyLook::drawDrawableButton(juce::Graphics& g, juce::DrawableButton& button,
                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    juce::LookAndFeel_V2::drawDrawableButton(g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    drawFaceBevel(g, (float) button.getWidth(), (float) button.getHeight(),
                  shouldDrawButtonAsDown ? -faceDepth : faceDepth);
}

//==============================================================================
void PimseyLook::drawAlertBox(juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                              juce::TextLayout& textLayout)
{
    g.fillAll(darkColour);
    textLayout.draw(g, textArea.toFloat());
    drawFaceBevel(g, (float) alert.getWidth(), (float) alert.getHeight(), faceDepth);
}

void PimseyLook::fillTextEditorBackground(juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // An opaque component must cover its whole area, and a rounded box would leave the corners
    // unpainted.
    if (editor.isOpaque())
        g.fillAll(darkColour);
    else
        fillRoundedBox(g, baseColour, 0.0f, 0.0f, (float) width, (float) height, defaultCorner);
    drawFaceBevel(g, (float) width, (float) height, -faceDepth);
}

void PimseyLook::drawTextEditorOutline(juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    // JUCE calls this after the editor's children are painted, so the sunken edge also lies over
    // the text.
    drawFaceBevel(g, (float) width, (float) height, -faceDepth);
}

//==============================================================================
void PimseyLook::drawPopupMenuBackground(juce::Graphics& g, int width, int height)
{
    g.fillAll(baseColour);
    drawFaceBevel(g, (float) width, (float) height, faceDepth);
}

void PimseyLook::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                   bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                   const juce::String& text, const juce::String& shortcutKeyText,
                                   const juce::Drawable* icon, const juce::Colour* itemTextColour)
{
    // Named outright to get the V2 items, which use the popup menu colours set in the constructor.
    juce::LookAndFeel_V2::drawPopupMenuItem(g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu, text,
                                            shortcutKeyText, icon, itemTextColour);
}

juce::Font PimseyLook::getPopupMenuFont()
{
    return juce::Font(maximumBoxFontHeight, juce::Font::plain);
}

void PimseyLook::drawMenuBarBackground(juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll(baseColour);
}

void PimseyLook::drawMenuBarItem(juce::Graphics& g, int width, int height, int, const juce::String& itemText,
                                 bool isMouseOverItem, bool isMenuOpen, bool, juce::MenuBarComponent&)
{
    // fillAll keeps the current colour, in which the text and the outline are drawn.
    g.fillAll(isMouseOverItem || isMenuOpen ? juce::Colours::red : baseColour);
    g.drawFittedText(itemText, 1, 1, width - 2, height - 2, juce::Justification::centred, 2);
    g.drawRect(0, 0, width, height, 1);
}

//==============================================================================
void PimseyLook::drawComboBox(juce::Graphics& g, int, int, bool isMouseButtonDown, int buttonX, int buttonY,
                              int buttonW, int buttonH, juce::ComboBox& box)
{
    const juce::Rectangle<float> button((float) buttonX, (float) buttonY, (float) buttonW, (float) buttonH);
    const juce::Rectangle<float> arrowArea = button.reduced(1.0f);

    // A button of 2 pixels or less across has nothing left after the reduction, and no arrow could
    // be scaled into it.
    if (! arrowArea.isEmpty())
    {
        // A copy, because applyTransform changes the path in place and arrowPath is the source for
        // the next box.
        juce::Path arrow = arrowPath;
        arrow.applyTransform(arrow.getTransformToScaleToFit(arrowArea, true));
        g.setColour(textColour);
        g.fillPath(arrow);
        if (isMouseButtonDown)
        {
            g.setColour(blackColour);
            g.fillPath(arrow);
        }
    }
    if (isMouseButtonDown)
    {
        g.setColour(hoverColour);
        g.fillRect(button);
    }
    if (! box.isEnabled())
        g.fillAll(shadeColour);

    drawBevel(g, juce::Colours::transparentWhite, button.getX(), button.getY(), button.getWidth(), button.getHeight(),
              faceDepth, -1.0f);
}

//==============================================================================
void PimseyLook::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // While editing, the editor child shows the text; drawing it here too would double it.
    if (label.isBeingEdited())
        return;

    const float w = (float) label.getWidth();
    const float h = (float) label.getHeight();
    const float scale = label.getMinimumHorizontalScale();
    const juce::Font font = getLabelFont(label);
    if (scale == 1.0f)
        g.setFont(font);
    // The program's labels are white on dark faces; a label that sets its own text colour keeps it (the
    // shell's light "input muted" bar sets black, and white on it cannot be read).
    std::optional<juce::Colour> colour;
    if (label.isColourSpecified(juce::Label::textColourId))
        colour = label.findColour(juce::Label::textColourId);
    // Passing the font's height makes drawTextInBox use a plain font of that height, whatever the
    // scale.
    drawTextInBox(g, label.getText(), { 0.0f, 0.0f, w, h }, label.getJustificationType(), scale, font.getHeight(),
                  colour);

    // The edge marks labels that cannot be edited by a click and whose outline colour is not fully
    // transparent.
    if (! label.isEditableOnSingleClick() && ! label.isEditableOnDoubleClick()
        && ! label.findColour(juce::Label::outlineColourId).isTransparent())
        drawFaceBevel(g, w, h, faceDepth);

    if (! label.isEnabled())
        fillRoundedBox(g, shadeColour, 0.0f, 0.0f, w, h, defaultCorner);
}

//==============================================================================
void PimseyLook::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                  float minSliderPos, float maxSliderPos, const juce::Slider::SliderStyle style,
                                  juce::Slider& slider)
{
    juce::LookAndFeel_V3::drawLinearSlider(g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                           slider);
}

void PimseyLook::drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float, float, float,
                                  juce::Slider& slider)
{
    g.drawRect(x, y, width, height, 1);

    const double span = slider.getMaximum() - slider.getMinimum();
    // Full red is reached at three quarters of the range: from 0 to 10, a value of 3 gives 3 / 7.5
    // = 0.4, and 7.5 or more is capped at 1. The lower bound of 0.0001 prevents a division by zero
    // when minimum and maximum are equal.
    const double fill = std::abs(slider.getValue() - slider.getMinimum()) / juce::jmax(0.75 * span, 0.0001);
    g.setColour(juce::Colours::red.withAlpha((float) juce::jmin(1.0, fill)));
    g.fillRect(x, y, width, height);

    juce::String text;
    if (slider.isMouseButtonDown())
    {
        const double interval = slider.getInterval();
        const double whole = std::round(interval);
        // An interval within 0.005 of a whole number other than 0 asks for no decimals. An
        // interval of 1 passes; 0.5 rounds to 1 but is 0.5 away, and 0, which means continuous,
        // rounds to 0, so both get two decimals.
        const bool wholeSteps = whole != 0.0 && std::abs(interval - whole) <= 0.005;
        text = juce::String(slider.getValue(), wholeSteps ? 0 : 2);
    }
    else
    {
        text = slider.getName();
    }
    g.setColour(blackColour);
    g.drawFittedText(text, x, y, width, height, juce::Justification::centred, 2);

    if (! slider.isEnabled())
    {
        g.setColour(shadeColour);
        g.fillRect(x, y, width, height);
    }
}

//==============================================================================
void PimseyLook::fillResizableWindowBackground(juce::Graphics& g, int, int, const juce::BorderSize<int>&,
                                               juce::ResizableWindow&)
{
    g.fillAll(darkColour);
}

void PimseyLook::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int, int,
                                            const juce::Image*, bool)
{
    g.fillAll(baseColour);
    drawTextInBox(g, window.getName(), { 0.0f, 0.0f, (float) w, (float) h }, juce::Justification::centred);
    drawFaceBevel(g, (float) w, (float) h, faceDepth);
}

juce::Button* PimseyLook::createDocumentWindowButton(int buttonType)
{
    // The window takes ownership of the returned button.
    if (buttonType == juce::DocumentWindow::closeButton)
        return new IconButton("close");

    auto* button = new juce::TextButton(buttonType == juce::DocumentWindow::minimiseButton ? "-" : "O");
    button->setTooltip(buttonType == juce::DocumentWindow::minimiseButton ? "minimize" : "maximize");
    return button;
}

void PimseyLook::positionDocumentWindowButtons(juce::DocumentWindow& window, int titleBarX, int titleBarY,
                                               int titleBarW, int titleBarH, juce::Button* minimiseButton,
                                               juce::Button* maximiseButton, juce::Button* closeButton,
                                               bool positionTitleBarButtonsOnLeft)
{
    // Runs first, because the loop below squares the bounds it sets: 20 by 24 becomes 20 by 20
    // about the same centre, and drawTextInBox no longer turns the text.
    juce::LookAndFeel_V2::positionDocumentWindowButtons(window, titleBarX, titleBarY, titleBarW, titleBarH,
                                                        minimiseButton, maximiseButton, closeButton,
                                                        positionTitleBarButtonsOnLeft);
    // JUCE makes them taller than wide, which would turn their text ("-" would read as "|"): square them.
    for (auto* button : { minimiseButton, maximiseButton, closeButton })
        if (button != nullptr)
            button->setBounds(button->getBounds().withSizeKeepingCentre(button->getWidth(), button->getWidth()));
}

//==============================================================================
void PimseyLook::drawStretchableLayoutResizerBar(juce::Graphics& g, int w, int h, bool, bool isMouseOver,
                                                 bool isMouseDragging)
{
    const juce::Colour face = isMouseDragging ? accentColour : (isMouseOver ? hoverColour : baseColour);
    fillRoundedBox(g, face, 0.0f, 0.0f, (float) w, (float) h, defaultCorner);
    drawFaceBevel(g, (float) w, (float) h, faceDepth);
}

//==============================================================================
int PimseyLook::getTabButtonSpaceAroundImage()
{
    return 0;
}

int PimseyLook::getTabButtonOverlap(int)
{
    // Tabs are filled edge to edge, so an overlap would let one cover part of the next.
    return 0;
}

void PimseyLook::drawTabButton(juce::TabBarButton& button, juce::Graphics& g, bool, bool)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    g.fillAll(button.getToggleState() ? accentColour : baseColour);
    g.setColour(blackColour);
    g.setFont(getFontForBox((float) w, (float) h));
    g.drawFittedText(button.getButtonText(), 0, 0, w, h, juce::Justification::centred, 1);
    drawFaceBevel(g, (float) w, (float) h, faceDepth);
}

//==============================================================================
void PimseyLook::drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent&, const juce::String& columnName,
                                       int, int width, int height, bool, bool, int)
{
    // JUCE moves the origin to the column before this call, so the text starts at 0; colour and
    // font are those already set in the context.
    g.drawFittedText(columnName, 0, 0, width, height, juce::Justification::centredLeft, 1);
}

//==============================================================================
void PimseyLook::drawPropertyPanelSectionHeader(juce::Graphics& g, const juce::String& name, bool isOpen, int width,
                                                int height)
{
    drawTextInBox(g, (isOpen ? "- " : "+ ") + name, { 0.0f, 0.0f, (float) width, (float) height },
                  juce::Justification::centredLeft);
    g.setColour(dimTextColour);
    g.drawLine(0.0f, (float) height, (float) width, (float) height);
}

void PimseyLook::drawPropertyComponentBackground(juce::Graphics&, int, int, juce::PropertyComponent&) {}

void PimseyLook::drawPropertyComponentLabel(juce::Graphics& g, int width, int height,
                                            juce::PropertyComponent& component)
{
    drawTextInBox(g, component.getName(), { 0.0f, 0.0f, (float) width, (float) height },
                  juce::Justification::centredLeft);
    g.setColour(textColour);
    g.drawLine(0.0f, (float) height, (float) width, (float) height);
}

juce::Rectangle<int> PimseyLook::getPropertyComponentContentPosition(juce::PropertyComponent& component)
{
    const int w = component.getWidth();
    // The content takes the right third, and its start is derived from the same rounded width so
    // that it ends at the edge: a width of 100 gives 33 from 67.
    return { w - w / 3, 0, w / 3, component.getHeight() };
}
