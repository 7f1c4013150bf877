/*
 * Paints the resize border as two translucent lines, while dragging and resizing stay with the
 * JUCE base class.
 */
#include "EditorResizer.h"

EditorResizer::EditorResizer(juce::Component* componentToResize, juce::ComponentBoundsConstrainer* constrainer)
    : juce::ResizableBorderComponent(componentToResize, constrainer)
{
    setOpaque(false);
}

juce::Colour EditorResizer::outerColour()
{
    // Alpha 0x50 is 80, and a fifth of it leaves 16; the inner colour goes from 25 to 5.
    return juce::Colour(0x50000000).withMultipliedAlpha(opacity);
}

juce::Colour EditorResizer::innerColour()
{
    return juce::Colour(0x19000000).withMultipliedAlpha(opacity);
}

void EditorResizer::paint(juce::Graphics& g)
{
    // The framework's frame: a line round the edge and one just inside the border, nothing in the middle.
    const auto border = getBorderThickness();
    if (border.isEmpty())
        return;
    const auto fullSize = getLocalBounds();
    const auto centreArea = border.subtractedFrom(fullSize);
    juce::Graphics::ScopedSaveState state(g);
    // The clip keeps both lines within the border. With a border of 5 the inner line lies 4 pixels
    // from the edge.
    g.excludeClipRegion(centreArea);
    g.setColour(outerColour());
    g.drawRect(fullSize);
    g.setColour(innerColour());
    g.drawRect(centreArea.expanded(1, 1));
}
