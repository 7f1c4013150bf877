#pragma once

#include <JuceHeader.h>

class MultiFXChainElement;

// The context editor of an element: the element's own editor below a row kept for its controls. So far it
// only holds the editor it is given (or none).
class MultiFXEditorII : public juce::Component
{
public:
    MultiFXEditorII(MultiFXChainElement* element, std::unique_ptr<juce::Component> editor);
    ~MultiFXEditorII() override;

    void resized() override;

    MultiFXChainElement* getElement() const;
    juce::Component* getEditor() const { return editor.get(); }

private:
    juce::WeakReference<MultiFXChainElement> element;
    std::unique_ptr<juce::Component> editor;

    JUCE_DECLARE_NON_COPYABLE(MultiFXEditorII)
};
