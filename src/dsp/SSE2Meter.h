#pragma once

#include <JuceHeader.h>

#include "DBParameter.h"
#include "MeterPeakCell.h"

// A two-lane level meter. The audio side raises its peak cell; every 20 ms the timer turns the cell into
// a smoothed level in dB (rising fast, falling slowly), lowers the held peak by 10 dB while the level
// sits under the display, and shows the two lanes in the display-only parameters "gain1" and "gain2".
class SSE2Meter : public juce::Timer
{
public:
    static constexpr int intervalMs = 20;
    static constexpr double riseWeight = 0.333;
    static constexpr double fallWeight = 0.0666;
    static constexpr double settleDb = 1.0e-6;

    SSE2Meter();
    ~SSE2Meter() override;

    // Zeroes the peak cell and the displayed levels, then shows them.
    void reset();
    // One tick of this meter, and of the meter it ticks with.
    void timerCallback() override;
    // This meter's timer ticks the other one too, whose own timer stops: meters that show one strip wake the
    // message thread once per interval instead of once each, out of step.
    void tickWith(SSE2Meter& other);

    MeterPeakCell& getPeakCell() { return peak; }
    // The smoothed levels in dB (lane 0 shown by "gain1", lane 1 by "gain2").
    StereoFrame getDisplayed() const { return displayed; }
    DBParameter& getGain1Parameter() { return *gain1; }
    DBParameter& getGain2Parameter() { return *gain2; }

private:
    void tick();

    MeterPeakCell peak;
    StereoFrame displayed;
    std::unique_ptr<DBParameter> gain1, gain2;
    SSE2Meter* companion = nullptr;

    JUCE_DECLARE_NON_COPYABLE(SSE2Meter)
};
