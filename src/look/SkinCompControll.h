#pragma once

#include <JuceHeader.h>

#include "BoundDrivenComponent.h"

class SkinComp;
class SkinGUI;

// The invisible host of one comp's control, over the comp's graphic area: the control fills it, or sits at
// the comp's control area. Host and control are fully transparent but take the mouse.
class SkinCompControll : public BoundDrivenComponent
{
public:
    SkinCompControll(SkinComp* comp, SkinGUI* panel);
    ~SkinCompControll() override;

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    double getScale() override;
    juce::Point<int> getOffset() override;
    void resized() override;
    virtual void layoutControl();

    SkinComp* getComp() const;
    juce::Component* getControl() const { return control.get(); }

private:
    void update();
    // A new control when the comp's current one would differ (a comp bound or unbound since).
    void renewControlIfStale();
    void addControl();

    juce::WeakReference<SkinComp> comp;
    juce::Component::SafePointer<SkinGUI> panel;
    std::unique_ptr<juce::Component> control;

    JUCE_DECLARE_NON_COPYABLE(SkinCompControll)
};
