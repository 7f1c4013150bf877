#pragma once

#include <JuceHeader.h>

class IconButton;
class MultiFXChainElement;
class MultiFXEditor;
class PresetListGUI;

// The context editor of an element: a gear button and the element's own preset bar over a grid of its
// parameters, and the element's property panel over the grid while the gear is on.
class MultiFXEditorII : public juce::Component, public juce::Button::Listener, public juce::ChangeListener
{
public:
    // The dimmed face under the property panel.
    class BackDrop : public juce::Component
    {
    public:
        BackDrop();
        void paint(juce::Graphics& g) override;
    };

    // The editor given, or a grid of the element's parameters when none is given.
    MultiFXEditorII(MultiFXChainElement* element, std::unique_ptr<MultiFXEditor> editor);
    ~MultiFXEditorII() override;

    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    MultiFXChainElement* getElement() const;
    MultiFXEditor* getEditor() const { return editor.get(); }
    IconButton& getGearButton() { return *gearButton; }
    BackDrop& getBackDrop() { return *backDrop; }
    juce::PropertyPanel& getPropertyPanel() { return *propertyPanel; }
    PresetListGUI& getPresetBar() { return *presetBar; }

private:
    juce::WeakReference<MultiFXChainElement> element;
    std::unique_ptr<PresetListGUI> presetBar;
    std::unique_ptr<MultiFXEditor> editor;
    std::unique_ptr<BackDrop> backDrop;
    std::unique_ptr<IconButton> gearButton;
    std::unique_ptr<juce::PropertyPanel> propertyPanel;

    JUCE_DECLARE_NON_COPYABLE(MultiFXEditorII)
};
