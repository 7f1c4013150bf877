#pragma once

#include <JuceHeader.h>

#include "IconSource.h"
#include "ModulationTarget.h"
#include "ParamaterRecalculator.h"
#include "ParameterInteractionListener.h"
#include "ParameterListener.h"
#include "ParameterOption.h"
#include "ParameterTextConverter.h"
#include "ParameterTextReader.h"
#include "UISource.h"
#include "XmlAble.h"

class ParameterSlider;
class ZOLTHistory;

// One adjustable or displayed value: a double inside a range, the float derived from it for the audio code,
// and the change flow that tells the recalculator, the undo history, the views and linked parameters.
// The value and the derived float are read by the audio thread while the message thread writes them,
// so both are relaxed atomics.
class Parameter : public ModulationTarget,
                  public virtual XmlAble,
                  public virtual juce::ChangeListener,
                  public ParameterTextConverter,
                  public virtual IconSource,
                  public virtual UISource,
                  public ParameterListener
{
public:
    explicit Parameter(const juce::String& parameterName);
    ~Parameter() override;

    juce::String getIconName() override;

    XMLABLE_CLASS_WORD(Parameter)
    void writeToXml(juce::XmlElement& element, int mode) override;
    void readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history) override;

    void changeListenerCallback(juce::ChangeBroadcaster*) override {}

    // The text a control shows for the current value: an option's name, else the converter's text.
    virtual juce::String getText();
    // The text the parameter would show if it held the value (rounded to a whole number, as a value is
    // when the parameter has options); the parameter is not changed.
    juce::String getTextForValue(double value);

    // The compact form: an element "parameter" with "name" (plus the suffix) and "value", used by lists
    // and by owners that store single parameters.
    virtual void writeCompactXml(juce::XmlElement& parent, int mode, const juce::String& nameSuffix);
    // Takes the stored value unclamped, through one undoable change with a history; a locked parameter,
    // a missing element or value, and a value that is not finite (or derives one that is not) change nothing.
    virtual void readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                                const juce::String& nameSuffix);
    virtual std::unique_ptr<juce::XmlElement> createCompactXml(const juce::String& nameSuffix, int mode);
    // The element itself, a child of a "parameters" element (names ignoring case), or a child "parameter".
    const juce::XmlElement* findCompactXml(const juce::XmlElement& element, const juce::String& nameSuffix);
    // Whether a stored value can be taken: it and the float derived from it are finite.
    virtual bool isStorableValue(double v);

    // Moves the value relative to the gesture's snapshot: delta steps of the given normalised size.
    virtual void setFromDrag(double delta, double step);
    virtual void beginGesture() {}
    // A new slider for this parameter; the caller owns it.
    std::unique_ptr<juce::Component> createComponent() override;
    // Sets up a slider that shows this parameter (its skew, for a kind that wants one); nothing by default.
    virtual void configureSlider(juce::Slider&) {}

    using ParameterTextConverter::valueToText;
    juce::String valueToText(Parameter* parameter, double v) override { return ParameterTextConverter::valueToText(parameter, v); }
    juce::String getLabelText(Parameter* parameter) override { return ParameterTextConverter::getLabelText(parameter); }

    virtual double getMinimum() { return 0.0; }
    virtual double getMaximum() { return 1.0; }
    virtual double getDefault() { return 0.0; }
    // Derives the float of a new value and stores it as the base value.
    virtual float deriveValue(double newValue);

    // The parameter owns the option.
    virtual void addOption(ParameterOption* option);

    // One item per option with the ids baseId + 1, ..., the current one ticked; answers the first id not used.
    int addOptionsToMenu(juce::PopupMenu& menu, int baseId);
    // The options menu of a slider: its options (ids from 1), then the modulation items.
    juce::PopupMenu createOptionsMenu(ParameterSlider* slider);
    // Applies what was picked from that menu: an option id sets every parameter of the slider to the
    // option's value in the transaction that is open; 0 (dismissed) changes nothing.
    void applyOptionsMenuResult(int result, ParameterSlider* slider);
    // Shows the menu, waits for it and applies the pick.
    virtual void showOptionsMenu(ParameterSlider* slider);

    using SimpleNamableObject::setName;
    void setName(const juce::String& newName) override;

    virtual ParameterTextReader* getTextReader() { return textReader.get(); }
    virtual void setTextReader(ParameterTextReader* reader) { textReader = reader; }
    virtual double getSnapshotNormalised() { return snapshotNormalised; }
    virtual void* getSelectedOptionData() { return selectedOptionData; }
    virtual void setSelectedOptionData(void* data) { selectedOptionData = data; }
    virtual ParamaterRecalculator* getRecalculator() { return recalculator.get(); }
    virtual void setDescription(const juce::String& text) { description = text; }
    virtual juce::String getDescription() { return description; }
    virtual void setLabel(const juce::String& newLabel);
    // The help database's title for the doc key, else the label, else the name.
    virtual juce::String getTitle();
    virtual bool isClickSelectingOption() { return clickSelectsOption && options.size() > 0; }
    virtual void setClickSelectsOption(bool shouldSelect) { clickSelectsOption = shouldSelect; }
    virtual double getRangeLength() { return getMaximum() - getMinimum(); }
    virtual std::unique_ptr<juce::Component> createExtraEditor() { return nullptr; }
    // The normalised change per pixel of a drag or per wheel step.
    virtual double getStepSize(const juce::ModifierKeys& modifiers, bool wheel) = 0;

    // Follows another parameter: takes its value, with the history of the change that drove it.
    void parameterChanged(Parameter* changed, ZOLTHistory* history) override;

    // The one way the value changes.
    void setValue(ZOLTHistory* history, const juce::String& transactionName, bool notify, double newValue);
    double getValue() const { return value.load(std::memory_order_relaxed); }
    // The value held within the range. Stored values are read as they are, also beyond it; code that
    // computes with a value (the audio code, once per block) reads this instead.
    double getValueWithinRange() { return juce::jlimit(getMinimum(), getMaximum(), getValue()); }
    double getNormalised();
    double getNormalisedDefault();
    void setNormalised(ZOLTHistory* history, bool notify, double normalised);
    // Remembers the current normalised value as the start of a gesture, and answers it.
    double snapshotNormalisedValue();
    // Records the change since the snapshot as one undoable step.
    void addHistoryItem(ZOLTHistory* history, const juce::String& transactionName);

    // A drag of a control changes the value without a history and records the change from the snapshot
    // when it ends. While one is open, a change recorded in a history from elsewhere (a snapshot or preset
    // loaded meanwhile) first records the drag's change so far, so that undo goes back through it to the
    // value before the drag; the drag's snapshot then becomes the new value, to go on from there.
    void openDragGesture();
    void closeDragGesture() { dragGestureOpen = false; }
    // How many times a change from elsewhere has ended an open drag that way; the control starts its
    // drag again from the pointer's place when this moves.
    int getDragGestureRestarts() const { return dragGestureRestarts; }

    void addParameterListener(ParameterListener* listener);
    void removeParameterListener(ParameterListener* listener);
    void setRecalculator(ParamaterRecalculator* r) { recalculator = r; }
    ParameterTextConverter* getTextConverter() { return textConverter.get(); }
    void setTextConverter(ParameterTextConverter* converter) { textConverter = converter; }

    const juce::OwnedArray<ParameterOption>& getOptions() const { return options; }
    int getNumOptions() const { return options.size(); }
    // The first option whose value equals the value, or whose data is the picked data.
    ParameterOption* getCurrentOption();

    juce::String getLabel() const { return label; }
    void setIconName(const juce::String& newIconName);
    void setDocKey(const juce::String& key) { docKey = key; }
    // The explicit help key, else the name with its first letter upper-cased.
    juce::String getDocKey();
    void setDisplayOnly(bool shouldBeDisplayOnly);
    bool isDisplayOnly() const { return displayOnly; }
    bool isVisible() const { return visible; }
    bool isLocked() const { return locked; }
    bool isOptionsAsValue() const { return optionsAsValue; }
    double getCentreValue() const { return centreValue; }
    int getNumInteractionListeners() const { return interactionListeners.size(); }
    ParameterInteractionListener* getInteractionListener(int index) const { return interactionListeners[index]; }

protected:
    // Writes a value without the change flow, for a kind whose derivation rounds it.
    void storeValue(double v) { value.store(v, std::memory_order_relaxed); }

    juce::WeakReference<ParamaterRecalculator> recalculator;
    juce::WeakReference<ParameterTextConverter> textConverter;
    juce::WeakReference<ParameterTextReader> textReader;
    juce::OwnedArray<ParameterOption> options;
    juce::Array<ParameterInteractionListener*> interactionListeners;
    juce::Array<ParameterListener*> listeners;
    bool optionsAsValue = false;
    bool clickSelectsOption = true;
    bool locked = false;
    bool displayOnly = false;
    bool visible = true;
    juce::String iconName;
    juce::String docKey;
    bool historyEnabled = true;
    void* selectedOptionData = nullptr;
    // Cleared only while stored values are read as they are.
    bool clampToRange = true;
    juce::String description;
    juce::String label;
    double centreValue = 0.0;
    double snapshotNormalised = 0.0;

    // Before a change from elsewhere is recorded in the history: records the open drag's change so far.
    void recordOpenDragGesture(ZOLTHistory* history);

private:
    bool dragGestureOpen = false;
    // Set between recording an open drag and the change that ended it.
    bool dragGestureRestarting = false;
    double dragGestureStart = 0.0;
    int dragGestureRestarts = 0;

    // Whether the option is the one shown for the value: its value, or, for the value held, its data is
    // the picked data.
    bool matches(const ParameterOption& option, double value) const;

    // No range of the system holds this, so the first assignment of the default always counts as a change.
    static constexpr double unsetValue = 345236256.12325346;
    std::atomic<double> value { unsetValue };

    JUCE_DECLARE_WEAK_REFERENCEABLE(Parameter)
    JUCE_DECLARE_NON_COPYABLE(Parameter)
};
