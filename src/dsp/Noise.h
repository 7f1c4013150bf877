#pragma once

#include "DBParameter.h"
#include "MultiFXChainElement.h"
#include "NoiseKernel.h"

// A faint noise floor from a chaotic recurrence, deterministic from its seed. The channel strip runs the
// same recurrence inline with this element's "gain"; processed as an element of its own it adds the
// noise to every frame; it keeps the engine's preparation so that it can.
class Noise : public MultiFXChainElement
{
public:
    Noise();
    ~Noise() override;

    XMLABLE_CLASS_WORD(Noise)

    // Cell 0 restarts the generator from its seed.
    void clearProcessState(StereoFrame* cells) override;
    void processOversampled(StereoFrameBuffer& block, StereoFrame* cells) override;

    DBParameter& getGainParameter() { return gain; }

private:
    DBParameter gain { "gain", -240.0, 0.0, -90.0 };
};
