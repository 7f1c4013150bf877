#pragma once

#include <JuceHeader.h>

// A row or a column of owned child components that sizes itself to them along its axis. Each child takes at
// least the look's row size along the axis, a hidden one none; the last added child comes first.
class ContentSizedComponent : public juce::Component
{
public:
    // axis: 1 for a horizontal row, 0 for a vertical column.
    explicit ContentSizedComponent(int axis);
    // Deletes the content from the last to the first.
    ~ContentSizedComponent() override;

    void resized() override;
    // A child that changes its size re-lays the row.
    void childBoundsChanged(juce::Component* child) override;

    // Takes the component over and shows it.
    void addContent(juce::Component* component);
    void clearContent();
    // Sizes the component to the sum of its children's extents along the axis, keeping the other dimension.
    void updateSizeToContent();
    // The sum of the children's extents along the axis: the size updateSizeToContent gives.
    int getContentExtent() const;
    int getNumContent() const { return content.size(); }
    juce::Component* getContent(int index) const { return content[index]; }
    bool isHorizontal() const { return axis == 1; }
    // The component's place in the content, searched from the last entry; -1 when absent.
    int indexOfContent(juce::Component* component) const;

private:
    int extentOf(juce::Component& child) const;

    int axis;
    juce::OwnedArray<juce::Component> content;

    JUCE_DECLARE_NON_COPYABLE(ContentSizedComponent)
};
