/*
 * Carries a value from a request to those who depend on it. setValue is the centre: it clamps,
 * rounds for options, stores, derives the float, records in the history and then tells change
 * listeners and parameter listeners. Dragging, following another parameter and reading the full
 * XML form go through it. The history works by comparison with snapshotNormalised, the position
 * before a change, so the snapshot has to be taken before the new value is stored.
 */
#include "Parameter.h"

#include "DocTool.h"
#include "NumberText.h"
#include "ParameterChangeHistoryItem.h"
#include "UndoableParameterChange.h"
#include "ZOLTHistory.h"

#include <cmath>
#include <limits>

// The audio thread reads values without taking a lock.
static_assert(std::atomic<double>::is_always_lock_free && std::atomic<float>::is_always_lock_free);

Parameter::Parameter(const juce::String& parameterName)
{
    textConverter = this;
    setName(parameterName);
}

Parameter::~Parameter() = default;

juce::String Parameter::getIconName()
{
    if (auto* option = getCurrentOption())
        if (option->getIconName().isNotEmpty())
            return option->getIconName();
    return iconName;
}

void Parameter::writeToXml(juce::XmlElement& element, int mode)
{
    element.setAttribute("name", getName());
    element.setAttribute("value", getValue());
    ModulationTarget::writeToXml(element, mode);
}

void Parameter::readFromXml(const juce::XmlElement& element, int mode, ZOLTHistory* history)
{
    // While locked, the modulations are skipped too, not just the value.
    if (mode != wholeState && locked)
        return;
    // A lock read here does not hold back the value from the same element; it counts from the next
    // read on.
    locked = element.getBoolAttribute("locked", locked);
    setValue(history, {}, true, NumberText::readDoubleAttribute(element, "value", getValue()));
    // A stored element without a name keeps the current one.
    setName(element.getStringAttribute("name", getName()));
    ModulationTarget::readFromXml(element, mode, history);
}

juce::String Parameter::getText()
{
    return getTextForValue(getValue());
}

juce::String Parameter::getTextForValue(double v)
{
    const int n = options.size();
    if (n > 0)
        v = std::nearbyint(v);

    const auto converted = [this, v] {
        if (auto* converter = getTextConverter())
            return converter->valueToText(this, v);
        return juce::String(v, 3);
    };

    if (n == 0 || optionsAsValue)
        return converted();

    // With two options, whatever does not match the first shows the second, even a value that
    // matches neither.
    if (n == 2)
        return matches(*options[0], v) ? options[0]->getName() : options[1]->getName();

    // Searched from the end, so among several matching options the one added last gives the text.
    for (int i = n; --i >= 0;)
        if (matches(*options[i], v))
            return options[i]->getName();
    return converted();
}

// Measures from the snapshot, not from the current value, so delta is the whole way dragged so
// far. With a range of 0 to 10, a snapshot of 0.5, delta 20 and step 0.01, the value becomes 10 *
// (0.2 + 0.5) = 7. Without a history nothing is recorded here.
void Parameter::setFromDrag(double delta, double step)
{
    const double lo = getMinimum(), hi = getMaximum();
    setValue(nullptr, {}, true, lo + (hi - lo) * (delta * step + snapshotNormalised));
}

float Parameter::deriveValue(double newValue)
{
    const auto derived = static_cast<float>(newValue);
    setBaseValue(derived);
    return derived;
}

void Parameter::addOption(ParameterOption* option)
{
    options.add(option);
}

void Parameter::setName(const juce::String& newName)
{
    SimpleNamableObject::setName(newName, false);
}

void Parameter::setLabel(const juce::String& newLabel)
{
    label = newLabel;
    sendChangeMessage();
}

juce::String Parameter::getTitle()
{
    const auto title = DocTool::getInstance()->getTitle(getDocKey());
    if (title.isNotEmpty())
        return title;
    if (label.isNotEmpty())
        return label;
    return getName();
}

void Parameter::parameterChanged(Parameter* changed, ZOLTHistory* history)
{
    // The value is handed on, not the position in the range, so a clamping follower with a
    // narrower range stops at its own limit.
    if (changed != nullptr)
        setValue(history, {}, true, changed->getValue());
}

void Parameter::setValue(ZOLTHistory* history, const juce::String& transactionName, bool notify, double newValue)
{
    // NaN has to be turned away first: it passes both range tests and equals nothing, so it would
    // be stored and count as a change.
    const double current = getValue();
    if (std::isnan(newValue) || std::isnan(current))
        return;
    const double asked = newValue;

    if (clampToRange)
    {
        if (newValue < getMinimum())
            newValue = getMinimum();
        else if (newValue > getMaximum())
            newValue = getMaximum();
    }

    // An open drag gesture is recorded before any other change asked for with a history, also one that clamps
    // to the value held.
    if (history != nullptr && asked != current)
        recordOpenDragGesture(history);

    // Choices are whole numbers; the default rounding mode takes halves to even.
    if (options.size() > 0)
        newValue = std::nearbyint(newValue);

    // Compared with what would be stored: a meter asking again for a level below its range, or a choice for
    // a fraction of the one it holds, changes nothing and must not wake every view.
    if (newValue == current)
        return;

    // Taken before storeValue, as addHistoryItem compares the new position with it. When a drag
    // from 0.2 to 0.5 was just recorded and 0.9 is asked for, the snapshot moves from 0.2 to 0.5,
    // so the second entry covers only 0.5 to 0.9.
    if (history != nullptr)
        snapshotNormalisedValue();

    storeValue(newValue);

    float derived = deriveValue(newValue);
    if (auto* r = recalculator.get())
        derived = r->recalculate(this, derived);
    if (notify)
        derived = processValue(derived);
    juce::ignoreUnused(derived);

    // Recorded before the listeners run, so that changes they make with the same history come
    // after this one.
    if (history != nullptr)
        addHistoryItem(history, transactionName);

    // The open gesture goes on from the value just stored; with its old start, the part already
    // recorded would be recorded twice.
    if (dragGestureRestarting)
    {
        dragGestureRestarting = false;
        dragGestureStart = snapshotNormalisedValue();
    }

    sendChangeMessage();

    // A listener may remove itself or others, so the count is read at every step.
    for (int i = 0; i < listeners.size(); ++i)
        if (auto* l = listeners[i])
            l->parameterChanged(this, history);
}

double Parameter::getNormalised()
{
    const double lo = getMinimum(), hi = getMaximum();
    // An empty range would mean dividing by zero. The minimum comes back instead, which need not
    // lie within 0 to 1: a range of 5 to 5 gives 5.
    if (lo == hi)
        return lo;
    return (getValue() - lo) / (hi - lo);
}

double Parameter::getNormalisedDefault()
{
    const double lo = getMinimum(), hi = getMaximum();
    // An empty range has no position inside it; answer as getNormalised does.
    if (lo == hi)
        return lo;
    return (getDefault() - lo) / (hi - lo);
}

// The reverse of getNormalised: over -12 to 12, a position of 0.75 gives -12 + 0.75 * 24 = 6.
void Parameter::setNormalised(ZOLTHistory* history, bool notify, double normalised)
{
    const double lo = getMinimum(), hi = getMaximum();
    setValue(history, {}, notify, lo + normalised * (hi - lo));
}

double Parameter::snapshotNormalisedValue()
{
    snapshotNormalised = getNormalised();
    return snapshotNormalised;
}

void Parameter::addHistoryItem(ZOLTHistory* history, const juce::String& transactionName)
{
    if (history == nullptr || ! historyEnabled)
        return;

    // No entry is made when the position has not moved or is not a number, as with a minimum of
    // minus infinity, where it is infinity divided by infinity.
    const double n = getNormalised();
    if (n == snapshotNormalised || std::isnan(n) || std::isnan(snapshotNormalised))
        return;

    if (transactionName.isNotEmpty())
        history->beginNewTransaction("change \"" + transactionName + "\"");
    history->performAction(new ParameterChangeHistoryItem(this, n));
}

// The start is copied from the snapshot, not from the value, so snapshotNormalisedValue has to be
// called before this.
void Parameter::openDragGesture()
{
    dragGestureOpen = true;
    dragGestureRestarting = false;
    dragGestureStart = snapshotNormalised;
}

void Parameter::recordOpenDragGesture(ZOLTHistory* history)
{
    if (! dragGestureOpen || history == nullptr)
        return;
    // Puts the gesture's start back into the snapshot so that addHistoryItem sees the whole way
    // dragged. The value still held is the end of that way, hence the call before setValue stores
    // a new one.
    snapshotNormalised = dragGestureStart;
    addHistoryItem(history, {});
    dragGestureRestarting = true;
    ++dragGestureRestarts;
}

void Parameter::addParameterListener(ParameterListener* listener)
{
    if (listener == nullptr)
        return;
    listeners.addIfNotAlreadyThere(listener);
    // A parameter that joins as a listener takes over this value at once, without history; other
    // listeners hear nothing until the next change.
    if (auto* follower = dynamic_cast<Parameter*>(listener))
        follower->parameterChanged(this, nullptr);
}

void Parameter::removeParameterListener(ParameterListener* listener)
{
    listeners.removeAllInstancesOf(listener);
}

ParameterOption* Parameter::getCurrentOption()
{
    for (auto* o : options)
        if (matches(*o, getValue()))
            return o;
    return nullptr;
}

bool Parameter::matches(const ParameterOption& option, double v) const
{
    // For the value currently held, an option also matches by its data, even if its own value
    // differs. Null data never match this way.
    return option.getValue() == v
        || (v == getValue() && option.getData() != nullptr && option.getData() == selectedOptionData);
}

void Parameter::setIconName(const juce::String& newIconName)
{
    iconName = newIconName;
    sendChangeMessage();
}

juce::String Parameter::getDocKey()
{
    if (docKey.isNotEmpty())
        return docKey;
    const auto n = getName();
    // Without a key of its own, the name serves with its first letter raised: "cutoff" gives
    // "Cutoff".
    return n.substring(0, 1).toUpperCase() + n.substring(1);
}

void Parameter::setDisplayOnly(bool shouldBeDisplayOnly)
{
    displayOnly = shouldBeDisplayOnly;
    sendChangeMessage();
}

std::unique_ptr<juce::XmlElement> Parameter::createCompactXml(const juce::String& nameSuffix, int mode)
{
    auto element = std::make_unique<juce::XmlElement>("parameter");
    element->setAttribute("name", getName() + nameSuffix);
    element->setAttribute("value", getValue());
    ModulationTarget::writeToXml(*element, mode);
    return element;
}

void Parameter::writeCompactXml(juce::XmlElement& parent, int mode, const juce::String& nameSuffix)
{
    // The parent element takes ownership of the new child.
    parent.addChildElement(createCompactXml(nameSuffix, mode).release());
}

// Accepts the parameter's own element, a "parameters" container or a parent with "parameter"
// children. The first two ignore case, the last does not: "Gain" is found for "gain" in a
// container but not among plain children. The result still belongs to the element passed in.
const juce::XmlElement* Parameter::findCompactXml(const juce::XmlElement& element, const juce::String& nameSuffix)
{
    const auto fullName = getName() + nameSuffix;
    if (element.hasTagName("parameter") && element.getStringAttribute("name").equalsIgnoreCase(fullName))
        return &element;

    if (element.hasTagName("parameters"))
    {
        for (auto* child : element.getChildIterator())
            if (child->getStringAttribute("name").equalsIgnoreCase(fullName))
                return child;
        return nullptr;
    }

    for (auto* child : element.getChildWithTagNameIterator("parameter"))
        if (child->getStringAttribute("name") == fullName)
            return child;
    return nullptr;
}

bool Parameter::isStorableValue(double v)
{
    // The limit is that of float because the derived value is one: 1e39 is finite as a double but
    // too large for a float.
    return std::isfinite(v) && std::abs(v) <= (double) std::numeric_limits<float>::max();
}

void Parameter::readCompactXml(const juce::XmlElement& element, int mode, ZOLTHistory* history,
                               const juce::String& nameSuffix)
{
    // Here the lock holds in any mode, unlike in readFromXml.
    if (locked)
        return;

    auto* found = findCompactXml(element, nameSuffix);
    if (found == nullptr)
        return;

    // An element without a value leaves the parameter as it was.
    const auto fullName = getName() + nameSuffix;
    // An attribute bearing the full name goes before "value".
    const auto attribute = fullName.isNotEmpty() && found->hasAttribute(fullName) ? fullName : juce::String("value");
    if (found->hasAttribute(attribute))
    {
        const double stored = NumberText::readDoubleAttribute(*found, attribute);
        // Stored values are taken beyond the range, but never when they or what they derive are not finite.
        if (isStorableValue(stored))
        {
            // Lasts to the end of this block, then the former setting returns. Set directly, a
            // stored 1.5 over a range of 0 to 1 stays 1.5 if there are no options to round it.
            const juce::ScopedValueSetter<bool> unclamped(clampToRange, false);
            // An undo manager refuses new actions while it undoes or redoes: then the value is set directly.
            if (history != nullptr && ! history->isPerformingUndoRedo())
            {
                if (stored != getValue())
                    recordOpenDragGesture(history);
                history->perform(new UndoableParameterChange(this, stored));
            }
            else
                setValue(nullptr, {}, true, stored);
        }
    }

    // Reached also when the value was absent or refused, so the modulations are read regardless.
    ModulationTarget::readFromXml(*found, mode, history);
}
