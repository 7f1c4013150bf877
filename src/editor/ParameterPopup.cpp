/*
 * Shows one parameter's title and value in the shared CompPopup window and sends the inner
 * slider's requests for a lock or a history back to the slider that opened it. showFor() is the
 * way in: it either retargets the content already on show or makes a new one, whose constructor
 * adds the children and ends in updateSize(). The size set there leads to resized(), which lays
 * out a title row above a slider row. Dragging the title moves the parent component, not this one.
 */
#include "ParameterPopup.h"

#include "CompPopup.h"
#include "Parameter.h"
#include "PimseyLook.h"
#include "ZOLTHistory.h"

namespace
{
constexpr float widestTitleLine = 250.0f;
constexpr float textMargin = 10.0f;
}

ParameterPopup::ParameterPopup(Parameter* parameterToShow, ParameterSlider* targetSlider)
    : slider(parameterToShow, {}, true), target(targetSlider), parameter(parameterToShow)
{
    titleLabel.setJustificationType(juce::Justification::centred);
    // Without an icon the slider shows its value text. Its icon comes back with the next change of the
    // parameter, so pop-ups are also switched off: the pop-up's slider never opens a pop-up of its own.
    slider.setIconName({});
    slider.setPopupsEnabled(false);
    addAndMakeVisible(slider);
    addAndMakeVisible(titleLabel);
    addAndMakeVisible(expandButton);
    if (parameterToShow != nullptr)
        extraEditor = parameterToShow->createExtraEditor();
    expandButton.setEnabled(false);
    if (extraEditor != nullptr && expandButton.isEnabled())
        addAndMakeVisible(*extraEditor);
    // With false, events from the label itself arrive here but not those of its children. Both
    // registrations are undone in the destructor.
    titleLabel.addMouseListener(this, false);
    expandButton.addListener(this);
    updateSize();
}

ParameterPopup::~ParameterPopup()
{
    expandButton.removeListener(this);
    titleLabel.removeMouseListener(this);
    extraEditor.reset();
}

void ParameterPopup::showFor(Parameter* parameterToShow, ParameterSlider* targetSlider, bool edit)
{
    auto* shown = dynamic_cast<ParameterPopup*>(CompPopup::getInstance()->getChildComponent(0));
    std::unique_ptr<ParameterPopup> made;
    if (shown != nullptr && shown->slider.getParameter() == parameterToShow)
    {
        // The slider pressed now is the one the edits go through from here on, should the first one go.
        if (targetSlider != nullptr)
            shown->target = targetSlider;
    }
    else
    {
        made = std::make_unique<ParameterPopup>(parameterToShow, targetSlider);
        shown = made.get();
    }
    // A new content leaves made here, so made no longer deletes it. When the content on show is
    // reused, made is empty and null is passed along with the new target.
    CompPopup::show(made.release(), targetSlider);
    if (edit && shown->getParentComponent() != nullptr)
    {
        shown->slider.showEditor();
        CompPopup::cancelHide();
    }
}

int ParameterPopup::getExpandWidth() const
{
    return expandButton.isEnabled() ? PimseyLook::rowSize : 0;
}

void ParameterPopup::updateSize()
{
    auto* p = parameter.get();
    const juce::String title = p != nullptr ? p->getTitle() : juce::String();
    const juce::String value = p != nullptr ? p->getText() : juce::String();
    const juce::Font font;

    juce::GlyphArrangement titleGlyphs;
    titleGlyphs.addJustifiedText(font, title, 0.0f, 0.0f, widestTitleLine, juce::Justification::left);
    // From glyph 0, with -1 for all glyphs, this measures the title after wrapping at
    // widestTitleLine: a title 400 wide counts as its longest line, not as 400. The value text is
    // not wrapped.
    const float titleWidth = titleGlyphs.getBoundingBox(0, -1, true).getWidth();
    titleLabel.setText(title, juce::dontSendNotification);
    const float valueWidth = font.getStringWidthFloat(value);

    // A title 120 wide over a value 45 wide gives 130, plus the expand button's width, which is 0
    // while that button is disabled.
    const int width = (int) (juce::jmax(titleWidth, valueWidth) + textMargin) + getExpandWidth();
    int height = 2 * PimseyLook::rowSize;
    if (extraEditor != nullptr && expandButton.getToggleState())
        height += extraEditor->getHeight();
    setSize(width, height);
}

void ParameterPopup::resized()
{
    const int r = PimseyLook::rowSize;
    titleLabel.setBounds(0, 0, getWidth() - getExpandWidth(), r);
    // While the button is disabled the title spans the full width, so the button's box starts at
    // the right edge and is clipped away.
    expandButton.setBounds(titleLabel.getRight(), titleLabel.getY(), r, r);
    slider.setBounds(0, titleLabel.getHeight(), getWidth(), r);
    if (extraEditor != nullptr && expandButton.getToggleState())
        extraEditor->setBounds(0, slider.getBottom(), getWidth(), extraEditor->getHeight());
}

void ParameterPopup::mouseDown(const juce::MouseEvent& e)
{
    // The pop-up's own mouse events arrive in this method too, so the sender is checked.
    if (e.eventComponent != &titleLabel)
        return;
    if (auto* popup = getParentComponent())
        dragger.startDraggingComponent(popup, e.getEventRelativeTo(popup));
}

void ParameterPopup::mouseDrag(const juce::MouseEvent& e)
{
    if (e.eventComponent != &titleLabel)
        return;
    if (auto* popup = getParentComponent())
        dragger.dragComponent(popup, e.getEventRelativeTo(popup), nullptr);
}

void ParameterPopup::mouseUp(const juce::MouseEvent& e)
{
    if (e.eventComponent != &titleLabel)
        return;
    if (auto* popup = getParentComponent())
        dragger.startDraggingComponent(popup, e.getEventRelativeTo(popup));
}

void ParameterPopup::buttonClicked(juce::Button* button)
{
    if (button == &expandButton)
        updateSize();
}

juce::CriticalSection& ParameterPopup::getLock()
{
    return LockSource::findLockFor(target.getComponent());
}

ZOLTHistory* ParameterPopup::getHistory()
{
    return ZOLTHistory::findFor(target.getComponent());
}
