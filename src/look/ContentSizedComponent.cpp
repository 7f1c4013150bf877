/*
 * Lays owned children end to end and fits its own length to theirs. extentOf gives each child's
 * share to both the layout in resized and the sum in getContentExtent, so the two agree. A child's
 * size change leads through childBoundsChanged to updateSizeToContent, which lays out again.
 * Adding, clearing or hiding content does not, so updateSizeToContent has to be called afterwards.
 */
#include "ContentSizedComponent.h"

#include "PimseyLook.h"

ContentSizedComponent::ContentSizedComponent(int a) : axis(a) {}

ContentSizedComponent::~ContentSizedComponent()
{
    // OwnedArray deletes from the last entry to the first.
    content.clear();
}

int ContentSizedComponent::extentOf(juce::Component& child) const
{
    // A hidden child takes no room.
    if (! child.isVisible())
        return 0;
    return juce::jmax(PimseyLook::rowSize, isHorizontal() ? child.getWidth() : child.getHeight());
}

void ContentSizedComponent::resized()
{
    int position = 0;
    // Backwards, so content added as A, B, C is placed C, B, A.
    for (int i = content.size(); --i >= 0;)
    {
        auto& child = *content.getUnchecked(i);
        if (! child.isVisible())
            continue;
        const int extent = extentOf(child);
        if (isHorizontal())
            child.setBounds(position, 0, extent, getHeight());
        else
            child.setBounds(0, position, getWidth(), extent);
        position += extent;
    }
}

void ContentSizedComponent::childBoundsChanged(juce::Component*)
{
    updateSizeToContent();
}

void ContentSizedComponent::addContent(juce::Component* component)
{
    content.add(component);
    addAndMakeVisible(component);
}

void ContentSizedComponent::clearContent()
{
    content.clear();
}

int ContentSizedComponent::getContentExtent() const
{
    int sum = 0;
    for (auto* child : content)
        sum += extentOf(*child);
    return sum;
}

void ContentSizedComponent::updateSizeToContent()
{
    const int sum = getContentExtent();
    // setSize with an unchanged size would not call resized, yet the children may need new
    // positions. The nested calls this causes end once setBounds changes nothing.
    if (sum == (isHorizontal() ? getWidth() : getHeight()))
        resized();
    else if (isHorizontal())
        setSize(sum, getHeight());
    else
        setSize(getWidth(), sum);
}

int ContentSizedComponent::indexOfContent(juce::Component* component) const
{
    for (int i = content.size(); --i >= 0;)
        if (content.getUnchecked(i) == component)
            return i;
    return -1;
}
