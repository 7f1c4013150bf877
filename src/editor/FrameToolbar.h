#pragma once

#include <JuceHeader.h>

class ZOLTFrame;

// The toolbar of a processor frame. For now an empty strip that knows its frame; its buttons and the
// preset bar join it with the editor.
class FrameToolbar : public juce::Component
{
public:
    explicit FrameToolbar(ZOLTFrame& frame);
    ~FrameToolbar() override = default;

    ZOLTFrame* getFrame() const { return frame.get(); }
    // The cells of the one-row layout.
    virtual int getNumCells() { return 8; }
    // One row while there is no preset bar.
    virtual int getNumRows(int) { return 1; }
    // trunc(rows x rowSize x 1.2): 28 for one row.
    virtual int getPreferredHeight(int width);

private:
    juce::WeakReference<ZOLTFrame> frame;
};
