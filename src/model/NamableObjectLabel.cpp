/*
 * Keeps label and object in step both ways: the object's change messages refresh the text and the
 * editability, and an edit goes back through labelTextChanged.
 */
#include "NamableObjectLabel.h"

namespace
{
juce::ChangeBroadcaster* broadcasterOf(NamableObject* o)
{
    return o != nullptr ? static_cast<juce::ChangeBroadcaster*>(o) : nullptr;
}
}

NamableObjectLabel::NamableObjectLabel(NamableObject* objectToShow)
    : juce::Label("name", objectToShow != nullptr ? objectToShow->getName() : juce::String()), object(objectToShow)
{
    if (auto* b = broadcasterOf(object.get()))
    {
        b->addChangeListener(this);
        // Called by hand once, since the constructor has set the text but not yet whether it may
        // be edited.
        changeListenerCallback(b);
    }
}

NamableObjectLabel::~NamableObjectLabel()
{
    if (auto* b = broadcasterOf(object.get()))
        b->removeChangeListener(this);
}

void NamableObjectLabel::textWasEdited()
{
    // In place of registering the object as a label listener, which would dangle once the object dies.
    if (auto* o = object.get())
        o->labelTextChanged(this);
}

void NamableObjectLabel::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* o = object.get();
    if (o == nullptr || source != broadcasterOf(o))
        return;

    // Only a double click opens the editor, and losing the focus keeps what was typed.
    setEditable(false, !o->isNameReadOnly(), false);
    const auto name = o->getName();
    if (getText() != name)
        setText(name, juce::dontSendNotification);
}

void NamableObjectLabel::visibilityChanged()
{
    juce::Label::visibilityChanged();
    auto* o = object.get();
    if (o != nullptr && o->isNameEditRequested())
    {
        grabKeyboardFocus();
        showEditor();
        // Cleared once served, or the editor would open again at the next change of visibility.
        o->clearNameEditRequest();
    }
}
