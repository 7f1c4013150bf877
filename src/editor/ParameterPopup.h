#pragma once

#include <JuceHeader.h>

#include <memory>

#include "HistorySource.h"
#include "LockSource.h"
#include "ParameterSlider.h"

class Parameter;

// The content of the hover pop-up that a slider opens while it is pressed, wheeled or double-clicked: the
// parameter's title over a value slider, draggable by its title. The hover pop-up sits on the desktop,
// outside the editor's component tree, so its slider finds the lock and the undo history through the slider
// that opened it. The parameter and that slider are held weakly: either may go while the pop-up shows.
class ParameterPopup : public juce::Component,
                       public juce::Button::Listener,
                       public LockSource,
                       public HistorySource
{
public:
    ParameterPopup(Parameter* parameter, ParameterSlider* target);
    ~ParameterPopup() override;

    // Shows the pop-up of the parameter under the target slider, reusing the one that shows already when it
    // is for the same parameter; with edit, its value editor opens and the pop-up stays while the user types.
    static void showFor(Parameter* parameter, ParameterSlider* target, bool edit);

    // As wide as the wider of the title and the value text plus 10, two rows high.
    void updateSize();

    void mouseMove(const juce::MouseEvent&) override {}
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    juce::CriticalSection& getLock() override;
    ZOLTHistory* getHistory() override;

    ParameterSlider& getSlider() { return slider; }
    juce::Label& getTitleLabel() { return titleLabel; }
    juce::DrawableButton& getExpandButton() { return expandButton; }
    Parameter* getParameter() const { return parameter.get(); }
    ParameterSlider* getTarget() const { return target.getComponent(); }

private:
    int getExpandWidth() const;

    juce::Label titleLabel;
    ParameterSlider slider;
    juce::DrawableButton expandButton { "expand", juce::DrawableButton::ImageOnButtonBackground };
    juce::ComponentDragger dragger;
    std::unique_ptr<juce::Component> extraEditor;
    juce::Component::SafePointer<ParameterSlider> target;
    juce::WeakReference<Parameter> parameter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ParameterPopup)
};
