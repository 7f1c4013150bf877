/*
 * Turns presses, drags, wheel steps and typed text into value changes on a list of parameters, and
 * paints the one called primary as a bar with a name, value or icon. A gesture sets values under
 * the lock that LockSource finds; primary's change message then arrives in
 * changeListenerCallback(), which refreshes the text and starts the highlight timer. Value
 * gestures call snapshotValues() before their first change and addHistoryItems() after it, and
 * mouseDown() or the first wheel step begins the history transaction they fall into. Linked
 * parameters change along with primary, but setParameter() listens to primary alone.
 */
#include "ParameterSlider.h"

#include "BevelOverlayComp.h"
#include "CompPopup.h"
#include "HelpRenderer.h"
#include "LockSource.h"
#include "Parameter.h"
#include "ParameterAnalyzer.h"
#include "ParameterGroup.h"
#include "ParameterPopup.h"
#include "ParameterTextInput.h"
#include "PimseyLook.h"
#include "SVGIcon.h"
#include "ZOLTHistory.h"

namespace
{
constexpr int highlightMilliseconds = 500;
constexpr int popupHideMilliseconds = 1000;

// The slider whose wheel gesture is open, if any: one at a time, whatever the window.
juce::Component::SafePointer<ParameterSlider>& openWheelGestureSlider()
{
    static juce::Component::SafePointer<ParameterSlider> slider;
    return slider;
}
}

ParameterSlider::ParameterSlider(Parameter* parameter, const juce::String& nameOverrideToUse, bool shouldShowValue)
    : juce::Label({}, {}), showValue(shouldShowValue), nameOverride(nameOverrideToUse)
{
    showOptionsMenu = [](Parameter& p, ParameterSlider& slider) { p.showOptionsMenu(&slider); };
    if (parameter != nullptr)
    {
        setTooltip(parameter->getDescription());
        setComponentID(parameter->getDocKey());
    }
    setOpaque(true);
    setBufferedToImage(true);
    setRepaintsOnMouseActivity(true);
    // No editing on a single click, editing on a double click, and what was typed is kept when the
    // editor loses the focus.
    setEditable(false, true, false);
    // The typed text is white on the dark face, as the painted one is.
    setColour(juce::Label::textWhenEditingColourId, PimseyLook::getInstance()->textColour);
    overlay = std::make_unique<BevelOverlayComp>();
    addAndMakeVisible(*overlay);
    setParameter(parameter);
}

ParameterSlider::~ParameterSlider()
{
    stopTimer();
    // A slider deleted during a press closes the drag gestures it opened, since its mouseUp() will
    // not come.
    if (pressHeld)
        setDragGesturesOpen(false);
    if (auto* p = primary.get())
        p->removeChangeListener(this);
    primary = nullptr;
    parameters.clear();
    overlay.reset();
}

// Swaps the primary parameter, moving the change listener from the old one to the new. Other
// living parameters in the list stay, and the new one joins behind them. Null is allowed and
// leaves the slider without a primary.
void ParameterSlider::setParameter(Parameter* parameter)
{
    if (parameter == primary.get())
        return;
    if (auto* old = primary.get())
    {
        if (pressHeld)
            old->closeDragGesture();
        parameters.removeFirstMatchingValue(juce::WeakReference<Parameter>(old));
        old->removeChangeListener(this);
    }
    primary = parameter;
    // References to parameters that went are dropped as well.
    parameters.removeAllInstancesOf(juce::WeakReference<Parameter>());
    if (parameter != nullptr)
    {
        parameters.add(parameter);
        parameter->addChangeListener(this);
    }
    // Called by hand to take over the new parameter's text, icon and enabled state at once,
    // without waiting for its first change.
    changeListenerCallback(nullptr);
}

// Falls back to the first living parameter in the list once primary is gone, so painting and help
// go on. The press and wheel handlers test primary itself and do nothing then.
Parameter* ParameterSlider::getParameter() const
{
    if (auto* p = primary.get())
        return p;
    for (auto& ref : parameters)
        if (auto* p = ref.get())
            return p;
    return nullptr;
}

void ParameterSlider::snapshotValues()
{
    for (int i = parameters.size(); --i >= 0;)
        if (auto* p = parameters.getReference(i).get())
            p->snapshotNormalisedValue();
}

void ParameterSlider::addHistoryItems()
{
    auto* history = ZOLTHistory::findFor(this);
    for (auto& ref : parameters)
        if (auto* p = ref.get())
            p->addHistoryItem(history, {});
}

// Hands the history to setValue(), unlike setUnderLock(), whose callers record with
// addHistoryItems() afterwards. The lock is taken anew for each parameter, so it is not held
// across the whole set.
void ParameterSlider::setValueOfAll(double value)
{
    auto* history = ZOLTHistory::findFor(this);
    for (int i = parameters.size(); --i >= 0;)
        if (auto* p = parameters.getReference(i).get())
        {
            const juce::ScopedLock sl(LockSource::findLockFor(this));
            p->setValue(history, {}, true, value);
        }
}

void ParameterSlider::setDragGesturesOpen(bool open)
{
    for (auto& ref : parameters)
        if (auto* p = ref.get())
        {
            if (open)
                p->openDragGesture();
            else
                p->closeDragGesture();
        }
}

// The sum over the list is compared for a difference only, so mouseDrag() notices a restart in one
// parameter without keeping a count for each.
int ParameterSlider::countDragGestureRestarts() const
{
    int restarts = 0;
    for (auto& ref : parameters)
        if (auto* p = ref.get())
            restarts += p->getDragGestureRestarts();
    return restarts;
}

void ParameterSlider::endOpenWheelGesture()
{
    // The flag is cleared on the slider that owns the gesture, so its next wheel step begins a new
    // transaction. The pointer reads as null if that slider has been deleted.
    if (auto* open = openWheelGestureSlider().getComponent())
        open->wheelGestureOpen = false;
    openWheelGestureSlider() = nullptr;
}

void ParameterSlider::setUnderLock(Parameter& p, double value)
{
    const juce::ScopedLock sl(LockSource::findLockFor(this));
    p.setValue(nullptr, {}, true, value);
}

void ParameterSlider::setIconName(const juce::String& name)
{
    if (name == iconName)
        return;
    if (name.isNotEmpty())
    {
        iconPath = SVGIcon::getInstance()->getPath(name);
        // The path just loaded has its own size; resized() scales it to the slider's box.
        resized();
    }
    else
    {
        // An empty path makes paint() draw text instead, and also makes arePopupsAllowed() answer
        // false.
        iconPath.clear();
    }
    iconName = name;
}

juce::String ParameterSlider::getNameText() const
{
    if (nameOverride.isNotEmpty())
        return nameOverride;
    if (auto* p = primary.get())
        if (auto* converter = p->getTextConverter())
            return converter->getLabelText(p);
    // The override is empty at this point, so the result is an empty string.
    return nameOverride;
}

juce::String ParameterSlider::getValueText() const
{
    auto* p = primary.get();
    if (p == nullptr)
        return getNameText();
    // Linked parameters that disagree have no common value to show. With 0.5 and 0.5 the text is
    // the value; with 0.5 and 0.7 it is the name. The comparison is exact.
    for (auto& ref : parameters)
        if (auto* other = ref.get(); other != nullptr && other->getValue() != p->getValue())
            return getNameText();
    return p->getText();
}

bool ParameterSlider::arePopupsAllowed()
{
    return ParameterGroup::findFor(this).areReadoutsShown() && ! iconPath.isEmpty() && ! popupsDisabled;
}

bool ParameterSlider::isToggle(Parameter& p) const
{
    return p.isClickSelectingOption() && p.getNumOptions() == 2;
}

// True for a parameter whose options are picked from a menu, so that drags and wheel steps leave
// it alone. A slider with alpha 0 is exempt and takes those gestures even for such a parameter.
bool ParameterSlider::skipsValueGestures(Parameter& p) const
{
    return getAlpha() != 0.0f && p.getNumOptions() > 0 && ! p.isOptionsAsValue();
}

std::unique_ptr<juce::Component> ParameterSlider::createHelpComponent()
{
    return std::make_unique<ParameterAnalyzer>(getParameter());
}

//==============================================================================
void ParameterSlider::changeListenerCallback(juce::ChangeBroadcaster*)
{
    if (auto* p = primary.get())
    {
        // A display-only parameter lets clicks pass through to whatever lies behind the slider.
        const bool takesClicks = ! p->isDisplayOnly();
        setInterceptsMouseClicks(takesClicks, takesClicks);
        if (takesClicks)
            setMouseCursor(juce::MouseCursor::PointingHandCursor);
        // An empty icon name leaves the present icon in place; it does not clear it.
        if (const auto icon = p->getIconName(); icon.isNotEmpty())
            setIconName(icon);
        setEnabled(p->isVisible());
        // Setting a label's text closes its editor and drops what was typed, so the text waits while the
        // user types (a change from the host, or the mouse coming back in); the edit sets it when it ends.
        if (! isBeingEdited())
            setText(p->getText(), juce::dontSendNotification);
    }
    // A slider that does not show (the hidden control of a meter, whose value changes fifty times a second)
    // has nothing to light up: no timer to restart, nothing to repaint.
    if (! isShowing())
        return;
    highlighted = true;
    // Each change restarts the timer, so during a run of changes the highlight lasts until 500 ms
    // after the last one.
    startTimer(highlightMilliseconds);
    repaint();
}

void ParameterSlider::timerCallback()
{
    // The same timer closes a wheel gesture. Steps that change the value 200 ms apart share one
    // transaction; after a pause of 600 ms the next step begins another. The pop-up is told to
    // hide 1000 ms after the gesture closes.
    if (wheelGestureOpen)
    {
        CompPopup::hide(popupHideMilliseconds);
        wheelGestureOpen = false;
    }
    highlighted = false;
    repaint();
    stopTimer();
}

void ParameterSlider::sliderDragEnded(juce::Slider*)
{
    if (auto* p = primary.get())
        p->addHistoryItem(ZOLTHistory::findFor(this), {});
}

//==============================================================================
void ParameterSlider::informInteractionListeners(const juce::MouseEvent& e, bool begin)
{
    const auto visit = [&](Parameter* p) {
        if (p == nullptr)
            return;
        // Counting down lets a listener remove itself during the call without another being
        // skipped.
        for (int j = p->getNumInteractionListeners(); --j >= 0;)
            if (auto* listener = p->getInteractionListener(j))
            {
                if (begin)
                    listener->beginParameterInteraction(p, e);
                else
                    listener->endParameterInteraction(p, e);
            }
    };
    // The end runs through the list in the opposite order, so what began last ends first: with
    // parameters A and B, begin goes B, A and end goes A, B.
    if (begin)
        for (int i = parameters.size(); --i >= 0;)
            visit(parameters.getReference(i).get());
    else
        for (int i = 0; i < parameters.size(); ++i)
            visit(parameters.getReference(i).get());
}

void ParameterSlider::mouseEnter(const juce::MouseEvent&)
{
    // Lights the slider up on entry, so one that normally shows its name shows its value for a
    // moment.
    changeListenerCallback(nullptr);
    if (auto* p = getParameter())
        p->setConnectionsHighlighted(true);
    HelpRenderer::requestHelpFor(this, this, true);
}

void ParameterSlider::mouseExit(const juce::MouseEvent&)
{
    HelpRenderer::requestHelpFor(nullptr, this, true);
    if (auto* p = getParameter())
        p->setConnectionsHighlighted(false);
}

void ParameterSlider::mouseDown(const juce::MouseEvent& e)
{
    if (primary == nullptr)
        return;
    HelpRenderer::requestHelpFor(this, this, false);
    informInteractionListeners(e, true);
    // Taken before anything can move, as mouseUp() records a drag from these values.
    snapshotValues();
    setDragGesturesOpen(true);
    pressHeld = true;
    draggedSincePress = false;
    dragOrigin = lastDragDistance = 0;
    // Counted after the gestures are opened, so that mouseDrag() reacts only to restarts that
    // happen during this press.
    dragRestartsSeen = countDragGestureRestarts();
    // The press begins a transaction of its own, so wheel steps after it, here or on another slider,
    // begin theirs again.
    endOpenWheelGesture();
    wheelGestureOpen = false;
    ZOLTHistory::findForAndBeginTransaction(getNameText(), this);
    if (arePopupsAllowed() && e.mods.isLeftButtonDown())
        ParameterPopup::showFor(primary.get(), this, false);
}

void ParameterSlider::mouseDrag(const juce::MouseEvent& e)
{
    // A press without a primary parameter never set pressHeld, so its drags are ignored too.
    if (! pressHeld)
        return;
    // A change recorded from elsewhere (a snapshot recalled) ended the drag so far: the values now count
    // from the new value at the pointer's last place, and the rest of the drag is a step of its own.
    if (const int restarts = countDragGestureRestarts(); restarts != dragRestartsSeen)
    {
        dragRestartsSeen = restarts;
        dragOrigin = lastDragDistance;
        ZOLTHistory::findForAndBeginTransaction(getNameText(), this);
    }
    const int dy = e.getDistanceFromDragStartY();
    if (dy == 0)
        return;
    for (int i = parameters.size(); --i >= 0;)
    {
        auto* p = parameters.getReference(i).get();
        if (p == nullptr || skipsValueGestures(*p))
            continue;
        const double step = p->getStepSize(e.mods, false);
        const double before = p->getValue();
        {
            const juce::ScopedLock sl(LockSource::findLockFor(this));
            // The distance counts from dragOrigin, not from the last event, and is negated because
            // y grows downwards. With the pointer 12 pixels above the press, dy is -12 and 12 is
            // passed. After a restart there, dragOrigin is -12, so at dy -20 the parameter gets 8.
            p->setFromDrag(-(dy - dragOrigin), step);
        }
        // Compares the value itself, not the pointer's path: dragging a parameter that stays at
        // its maximum does not count as a drag.
        if (p->getValue() != before)
            draggedSincePress = true;
    }
    lastDragDistance = dy;
}

void ParameterSlider::mouseUp(const juce::MouseEvent& e)
{
    CompPopup::hide(popupHideMilliseconds);
    // The options menu or another call below may delete this slider, so members are touched at the
    // end only if it still exists.
    juce::Component::SafePointer<ParameterSlider> alive(this);
    auto* p = primary.get();
    const bool moved = e.getDistanceFromDragStart() != 0;
    // Gestures are closed before the branches below set values, so a reset or toggle is not part
    // of the drag.
    if (pressHeld)
        setDragGesturesOpen(false);
    pressHeld = false;

    // A gesture that moved a value is a drag, wherever the pointer came to rest: one step from the value
    // at the press, never a reset, toggle or menu.
    if (p != nullptr && draggedSincePress)
    {
        addHistoryItems();
    }
    // Ctrl is also the fine-drag key here, so only a Ctrl click that did not move resets.
    else if (p != nullptr && e.mods.isCommandDown() && ! moved)
    {
        snapshotValues();
        setUnderLock(*p, p->getDefault());
        addHistoryItems();
    }
    else if (p != nullptr && isToggle(*p))
    {
        snapshotValues();
        for (int i = parameters.size(); --i >= 0;)
        {
            auto* q = parameters.getReference(i).get();
            if (q == nullptr || q->getNumOptions() == 0)
                continue;
            const auto& options = q->getOptions();
            const double first = options.getFirst()->getValue();
            // Each parameter flips by its own value. With options 0 and 1, 0 becomes 1 and 1
            // becomes 0, so two linked parameters in opposite states swap. A value that is neither
            // goes to the first option.
            setUnderLock(*q, q->getValue() == first ? options.getLast()->getValue() : first);
        }
        addHistoryItems();
    }
    else if (p != nullptr && ! moved)
    {
        // A plain left click on a parameter without options ends here with nothing done.
        if (e.mods.isPopupMenu() || p->getNumOptions() > 0)
            showOptionsMenu(*p, *this);
    }

    if (alive != nullptr)
    {
        draggedSincePress = false;
        informInteractionListeners(e, false);
    }
}

// Chooses an editor by what the slider can hold: the pop-up's where pop-ups are allowed, the help
// editor for an invisible slider or one no wider than it is high, and otherwise the label's own.
// Shift, or a parameter whose clicks select options, keeps the label's editor shut.
void ParameterSlider::mouseDoubleClick(const juce::MouseEvent& e)
{
    snapshotValues();
    auto* p = primary.get();
    if (arePopupsAllowed())
        ParameterPopup::showFor(p, this, true);
    else if (getAlpha() == 0.0f || getWidth() <= getHeight())
        HelpRenderer::showHelpEditorFor(this);
    else if (! e.mods.isShiftDown() && (p == nullptr || ! p->isClickSelectingOption()))
        juce::Label::mouseDoubleClick(e);
}

void ParameterSlider::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    // The label calls this for Return and again when the editor loses the focus; only an open editor counts.
    if (getCurrentTextEditor() == nullptr)
        return;
    snapshotValues();
    const auto text = editor.getText();
    for (int i = parameters.size(); --i >= 0;)
        if (auto* p = parameters.getReference(i).get())
            if (p->getTextReader() != nullptr)
                setUnderLock(*p, ParameterTextInput::read(*p, text));
    // The label's handler closes the editor and notifies listeners, and one of them may delete
    // this slider.
    juce::Component::SafePointer<ParameterSlider> alive(this);
    juce::Label::textEditorReturnKeyPressed(editor);
    if (alive == nullptr)
        return;
    // The label now holds what was typed; the next editor starts from the value that was taken instead.
    if (auto* p = primary.get())
        setText(p->getText(), juce::dontSendNotification);
    addHistoryItems();
}

void ParameterSlider::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Takes purely vertical steps that began on this slider; sideways scrolling and events from
    // child components are ignored.
    if (wheel.deltaX != 0.0f || wheel.deltaY == 0.0f || e.originalComponent != this)
        return;
    auto* p = primary.get();
    if (p == nullptr || skipsValueGestures(*p))
        return;
    snapshotValues();
    // Only the sign of the wheel movement counts: a deltaY of 0.3 gives 1 and one of -2.0 gives
    // -1. How far a step goes is up to getStepSize().
    const double direction = wheel.deltaY < 0.0f ? -1.0 : 1.0;
    // Wheeling on another slider ends that slider's gesture, so going back to it later begins a
    // new transaction.
    if (openWheelGestureSlider().getComponent() != this)
        endOpenWheelGesture();
    // Later steps of an open gesture skip this, so their history items join the transaction the
    // first step began.
    if (! wheelGestureOpen)
        ZOLTHistory::findForAndBeginTransaction("change \"" + getNameText() + "\"", this);
    for (int i = parameters.size(); --i >= 0;)
        if (auto* q = parameters.getReference(i).get())
        {
            const double step = q->getStepSize(e.mods, true);
            const juce::ScopedLock sl(LockSource::findLockFor(this));
            q->setFromDrag(direction, step);
        }
    addHistoryItems();
    wheelGestureOpen = true;
    openWheelGestureSlider() = this;
    if (arePopupsAllowed())
        ParameterPopup::showFor(p, this, false);
}

//==============================================================================
void ParameterSlider::resized()
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    // A box without area leaves nothing to fit the font or the icon to; the next real size comes
    // through here again.
    if (w <= 0.0f || h <= 0.0f)
        return;
    setFont(PimseyLook::getInstance()->getFontForBox(w, h));
    overlay->setBounds(getLocalBounds());
    juce::Label::resized();
    if (! iconPath.isEmpty())
        iconPath.scaleToFit(0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h, true);
}

void ParameterSlider::paint(juce::Graphics& g)
{
    auto* p = getParameter();
    if (p == nullptr || getAlpha() == 0.0f)
        return;
    auto& look = *PimseyLook::getInstance();
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    const bool toggle = isToggle(*p);

    // An opaque component must cover every pixel itself, since JUCE does not paint what lies
    // behind it; rounded corners are for the other case.
    if (isOpaque())
        g.fillAll(look.baseColour);
    else
        look.fillRoundedBase(g, 0.0f, 0.0f, w, h, -1.0f);

    const double n = p->getNormalised();
    double c = 0.0;
    // The bar starts at the centre value's place in the range: from -12 to 12 with centre 0, c is
    // 0.5. A parameter that is not bipolar keeps 0, and so does one with an empty range, which
    // would otherwise divide by zero.
    if (p->isBipolar() && p->getMaximum() != p->getMinimum())
        c = (p->getCentreValue() - p->getMinimum()) / (p->getMaximum() - p->getMinimum());

    g.setColour(look.accentColour);
    if (toggle)
    {
        // A toggle has no bar; its state shows in the colour of the text or icon, the accent
        // colour for any value but 0.
        g.setColour(p->getValue() != 0.0 ? look.accentColour : look.textColour);
    }
    else
    {
        const auto nf = (float) n;
        const auto cf = (float) c;
        if (h > w)
        {
            if (nf > cf)
                g.fillRect(2.0f, h - cf * h - (nf - cf) * h, w - 4.0f, (nf - cf) * h);
            else if (nf < cf)
                g.fillRect(2.0f, h - cf * h, w - 4.0f, (cf - nf) * h);
            const float y = std::trunc(h - cf * h);
            g.drawLine(0.0f, y, w, y);
        }
        else
        {
            if (nf > cf)
                g.fillRect(cf * w, 2.0f, (nf - cf) * w, h - 4.0f);
            else if (nf < cf)
                g.fillRect(nf * w, 2.0f, (cf - nf) * w, h - 4.0f);
            const float x = std::trunc(cf * w);
            g.drawLine(x, 0.0f, x, h);
        }
        g.setColour(look.textColour);
    }

    g.setFont(look.getFontForBox(w, h));
    if (! showValue && ! iconPath.isEmpty())
    {
        g.setOpacity(0.8f);
        g.fillPath(iconPath);
        g.setOpacity(1.0f);
    }
    else
    {
        // Without showValue the name gives way to the value while the mouse button is down or the
        // highlight lasts, and returns when timerCallback() clears it.
        const bool valueShown = isMouseButtonDown() || highlighted || showValue;
        look.drawTextInBox(g, valueShown ? getValueText() : getNameText(), { 0.0f, 0.0f, w, h },
                           juce::Justification::centred, 0.0f, -1.0f);
    }

    paintOverlay(g);

    // These tints go on last, over the text and the overlay, and can add up: a pressed slider with
    // a highlighted connection gets both.
    if (p->hasHighlightedConnection())
        look.fillRoundedBox(g, look.accentColour.withAlpha(0.3f), 0.0f, 0.0f, w, h, -1.0f);
    if (isMouseButtonDown())
        look.fillRoundedBox(g, look.hoverColour, 0.0f, 0.0f, w, h, -1.0f);
    if (! isEnabled())
        look.fillRoundedBox(g, look.shadeColour, 0.0f, 0.0f, w, h, -1.0f);
}
