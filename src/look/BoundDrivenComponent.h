#pragma once

#include <JuceHeader.h>

#include "BoundsDriver.h"

// A component whose bounds follow a driver's rectangle (background pixels) plus an offset, times a scale:
// left and top floored, right and bottom ceiled. It recomputes them on every change of the driver.
class BoundDrivenComponent : public juce::ChangeListener, public juce::Component
{
public:
    explicit BoundDrivenComponent(BoundsDriver* driver);
    ~BoundDrivenComponent() override;

    // Recomputes the bounds (nothing when the driver is gone).
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    virtual double getScale() { return 1.0; }
    virtual juce::Point<int> getOffset() { return {}; }
    // Null when the driver is gone.
    virtual BoundsDriver* getDriver() { return driver.get(); }

protected:
    void updateBoundsFromDriver();

private:
    juce::WeakReference<BoundsDriver> driver;

    JUCE_DECLARE_NON_COPYABLE(BoundDrivenComponent)
};
