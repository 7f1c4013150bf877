#pragma once

#include <JuceHeader.h>

class DocTool;

// The makers' editor of help entries. Moving the mouse over the watched window with Shift and Ctrl held
// chooses the documented component under it; the title and the text then edit that component's entry.
// An entry is stored in the database only once it was edited, so looking around adds nothing.
class DocToolWindow : public juce::Component,
                      public juce::Button::Listener,
                      public juce::ChangeListener,
                      public juce::ComboBox::Listener,
                      public juce::TextEditor::Listener,
                      public juce::Label::Listener
{
public:
    DocToolWindow(juce::Component* targetToWatch, DocTool& tool);
    ~DocToolWindow() override;

    // Makes the nearest component of c with a component ID the one being edited.
    void choose(juce::Component* c);
    juce::Component* getCurrent() const { return current.getComponent(); }
    juce::DynamicObject* getEntry() const { return entry.get(); }

    void resized() override;
    void mouseMove(const juce::MouseEvent& e) override;

    void buttonClicked(juce::Button* b) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    void comboBoxChanged(juce::ComboBox*) override {}
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void labelTextChanged(juce::Label* label) override;

    juce::ComboBox variationChooser;
    juce::TextEditor textEditor;
    juce::Label titleLabel;
    juce::TextButton jsonButton { ">JSON" };
    juce::TextButton txtButton { ">TXT" };

private:
    void storeEdited();

    DocTool& tool;
    juce::Component::SafePointer<juce::Component> current;
    juce::DynamicObject::Ptr entry;
    juce::Component::SafePointer<juce::Component> target;

    JUCE_DECLARE_NON_COPYABLE(DocToolWindow)
};
