#pragma once

#include <JuceHeader.h>

#include "GrovlinDragAndDropTarget.h"
#include "ParameterSlider.h"

class ModulationSource;

// A parameter slider that is also a drop target for modulation sources: a drop connects every dragged
// source the parameter accepts, as one undo step "add modulation". This program has no modulation source,
// so every drag is refused and the slider greys out while it runs.
class ToolbarSlider : public ParameterSlider, public GrovlinDragAndDropTarget
{
public:
    ToolbarSlider(Parameter* parameter, const juce::String& nameOverride, bool showValue);
    ~ToolbarSlider() override;

    bool acceptsItemDragComponent(GrovlinTreeItemDragAndDropComponent* dragComponent) override;
    void itemComponentDropped(int x, int y, GrovlinTreeItemDragAndDropComponent* dragComponent) override;

    // The drop zones over the slider's face while a drag runs.
    void paintOverChildren(juce::Graphics& g) override;

private:
    static juce::Array<ModulationSource*> getDraggedSources(GrovlinTreeItemDragAndDropComponent* dragComponent);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ToolbarSlider)
};
