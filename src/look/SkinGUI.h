#pragma once

#include <JuceHeader.h>

#include "ParameterGroup.h"
#include "SkinViewComp.h"

class SkinComp;
class SkinCompGUI;
class SkinCompControll;

// The panel that shows a skin: its background, and for every comp a view drawing the comp's frame and an
// invisible host of the comp's control above it, all following the skin's scale. While the skin's pictures
// load it shows how far loading has come; resizing the panel changes the skin's scale.
class SkinGUI : public SkinViewComp,
                public juce::FilenameComponentListener,
                public juce::ComponentBoundsConstrainer,
                public juce::Value::Listener,
                public ParameterGroup
{
public:
    // A scale of -1 keeps the skin's scale (fitting the skin to the screen when it has none yet).
    SkinGUI(Skin* skin, double scale);
    ~SkinGUI() override;

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void filenameComponentChanged(juce::FilenameComponent* changed) override;
    // Takes the skin's size at its scale.
    void valueChanged(juce::Value&) override { adoptSkinSize(); }
    bool areReadoutsShown() override;
    virtual SkinCompGUI* createCompGUI(SkinComp* comp);

    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;

    // The skin's scale; 1 while it has none or is gone.
    double getShownScale() const;
    // What the comp views and control hosts of a panel (null when gone) take: the skin's scale, and the
    // shift from background pixels to panel pixels (minus the skin's base position).
    static double scaleOf(const SkinGUI* panel) { return panel != nullptr ? panel->getShownScale() : 1.0; }
    static juce::Point<int> offsetOf(const SkinGUI* panel);
    // The whole pixels a panel takes for a side of that exact length: its width rounds, its height rounds up,
    // so a panel laid out at a width keeps the scale of that width and gives the same size back from it.
    static int panelWidth(double exactWidth) { return juce::roundToInt(exactWidth); }
    static int panelHeight(double exactHeight) { return (int) std::ceil(exactHeight - 1.0e-3); }
    // The loader's progress; 0 when the skin is gone.
    double getProgress() const;

    int getNumCompViews() const { return views.size(); }
    SkinCompGUI* getCompView(int index) const { return views[index]; }
    SkinCompControll* getCompControl(int index) const { return controls[index]; }
    juce::FilenameComponent& getChooser() { return chooser; }

private:
    // For every comp, last to first: its view, then its control host, each on top of what is there.
    void rebuildViews();
    // Views and control hosts whose comp has gone (the skin deleted or replaced its comps).
    void removeStaleViews();
    void deleteViews();
    void adoptSkinSize();
    void updateConstraints();
    void listenToSkin(bool shouldListen);

    juce::OwnedArray<SkinCompGUI> views;
    juce::OwnedArray<SkinCompControll> controls;
    juce::FilenameComponent chooser;
    juce::ResizableBorderComponent border;
    // Set while the panel takes the skin's size, so that the resize this causes does not set the scale
    // again (the size follows the scale then, not the other way round).
    bool adoptingSize = false;

    JUCE_DECLARE_NON_COPYABLE(SkinGUI)
};
