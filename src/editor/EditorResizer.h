#pragma once

#include <JuceHeader.h>

// The editor's resize frame, over the whole editor and always on top. It looks like the framework's frame
// seen at a fifth of its opacity, but it draws that directly in translucent colours: a component alpha
// below 1 would make every paint of anything under it build and blend a layer as large as what changed.
class EditorResizer : public juce::ResizableBorderComponent
{
public:
    static constexpr float opacity = 0.2f;

    EditorResizer(juce::Component* componentToResize, juce::ComponentBoundsConstrainer* constrainer);

    void paint(juce::Graphics& g) override;

    // The colours of the framework's frame (its outer edge and the line inside the border) at that opacity.
    static juce::Colour outerColour();
    static juce::Colour innerColour();
};
