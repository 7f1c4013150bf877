#pragma once

#include "DBParameter.h"
#include "MultiFXChainElement.h"
#include "SaturationKernel.h"
#include "SimpleParameter.h"

// A saturation stage: adds a smoothed, soft-limited, DC-free square of the signal to the signal. The
// channel strip uses its kernel records in its own steps; processed as an element of its own it runs the
// kernel's stage processing with "type" and "mix".
class Saturation : public MultiFXChainElement
{
public:
    Saturation();
    ~Saturation() override;

    XMLABLE_CLASS_WORD(Saturation)

    // Coefficients for the oversampled rate; the filter states keep their values.
    void overSamplingChanged(double rate) override;
    void processOversampled(StereoFrameBuffer& block, StereoFrame* state) override;

    SaturationKernel& getKernel() { return kernel; }
    double getRate() const { return kernel.getRate(); }
    SimpleParameter& getTypeParameter() { return type; }
    DBParameter& getThresholdParameter() { return threshold; }
    SimpleParameter& getMixParameter() { return mix; }

private:
    SaturationKernel kernel;
    SimpleParameter type { "type", 0.0, 4.0, 1.0 };
    DBParameter threshold { "threshold", -128.0, 128.0, 0.0 };
    DBParameter secondThreshold { "threshold", -128.0, 128.0, 0.0 }; // kept for the stage's layout, not listed
    SimpleParameter mix { "mix", 0.0, 1.0, 0.0 };
};
