#pragma once

#include <JuceHeader.h>

#include <functional>
#include <memory>

#include "HelpCompSource.h"

class BevelOverlayComp;
class Parameter;

// The control through which the user edits a parameter: a flat bevelled box showing the parameter's icon or
// a text (its name, or its value while the user works on it) over a value bar. Vertical drags, wheel steps,
// clicks through two options, a Ctrl-click reset, typed values after a double click and the options menu;
// each gesture changes the values under the lock found above the slider and is one named step of the undo
// history found above it.
class ParameterSlider : public juce::Label,
                        public juce::Slider::Listener,
                        public juce::ChangeListener,
                        public juce::Timer,
                        public HelpCompSource
{
public:
    ParameterSlider(Parameter* parameter, const juce::String& nameOverride, bool showValue);
    ~ParameterSlider() override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void sliderValueChanged(juce::Slider*) override {}
    void sliderDragStarted(juce::Slider*) override {}
    void sliderDragEnded(juce::Slider*) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void timerCallback() override;
    // The help row of the parameter; the caller owns it.
    std::unique_ptr<juce::Component> createHelpComponent() override;
    // Drawn after the icon or text; nothing here.
    virtual void paintOverlay(juce::Graphics&) {}
    // Whether presses, wheel steps and double clicks open the parameter pop-up.
    virtual bool arePopupsAllowed();

    // Shows the new parameter (or none) instead of the current one.
    void setParameter(Parameter* parameter);
    // The primary when alive, else the first bound parameter, else null.
    Parameter* getParameter() const;
    // The parameters each gesture walks; exactly the primary.
    juce::Array<juce::WeakReference<Parameter>> getParameters() const { return parameters; }

    // Each bound parameter, last to first, remembers its value as the start of a gesture.
    void snapshotValues();
    // Each bound parameter, first to last, records its change since the snapshot in the open transaction.
    void addHistoryItems();
    // Sets every bound parameter, last to first, under the lock found above, with the history found above.
    void setValueOfAll(double value);

    void setIconName(const juce::String& name);
    const juce::String& getIconName() const { return iconName; }
    void setPopupsEnabled(bool shouldBeEnabled) { popupsDisabled = ! shouldBeEnabled; }
    int getModulationIndex() const { return modulationIndex; }
    const juce::String& getNameOverride() const { return nameOverride; }
    bool isShowingValue() const { return showValue; }
    bool isHighlighted() const { return highlighted; }
    bool isWheelGestureOpen() const { return wheelGestureOpen; }

    // The name painted and given to the gesture's transaction.
    juce::String getNameText() const;
    // The primary's text when every bound parameter holds its value, else the name text.
    juce::String getValueText() const;

    // Shows the parameter's options menu, waits for it and applies the pick (Parameter::showOptionsMenu).
    // The menu is modal; tests put a recorder here and apply a pick with Parameter::applyOptionsMenuResult.
    std::function<void(Parameter&, ParameterSlider&)> showOptionsMenu;

private:
    bool isToggle(Parameter& p) const;
    // An option parameter that a visible slider does not drag or wheel.
    bool skipsValueGestures(Parameter& p) const;
    void informInteractionListeners(const juce::MouseEvent& e, bool begin);
    void setUnderLock(Parameter& p, double value);
    // Opens or closes the drag gesture of every bound parameter for the press.
    void setDragGesturesOpen(bool open);
    int countDragGestureRestarts() const;
    // Ends the wheel gesture open on any slider: a step on another slider, or a press, is a gesture of
    // its own and must not join that one's transaction.
    static void endOpenWheelGesture();

    std::unique_ptr<BevelOverlayComp> overlay;
    bool highlighted = false;
    bool popupsDisabled = false;
    bool showValue;
    int modulationIndex = 0;
    juce::String nameOverride;
    bool wheelGestureOpen = false;
    juce::Path iconPath;
    juce::String iconName;
    juce::WeakReference<Parameter> primary;
    juce::Array<juce::WeakReference<Parameter>> parameters;
    // Whether the press's gesture has moved a value by dragging: then its release records it as a drag,
    // never as a reset, toggle or menu, even when the pointer came back to the press point.
    bool draggedSincePress = false;
    bool pressHeld = false;
    // The vertical distance from the press that the drag's values count from: 0, or where the pointer
    // was when a change from elsewhere ended the drag's first part.
    int dragOrigin = 0;
    int lastDragDistance = 0;
    int dragRestartsSeen = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterSlider)
};
