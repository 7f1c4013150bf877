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

private:
    juce::WeakReference<ZOLTFrame> frame;
};
