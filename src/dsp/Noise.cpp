/*
 * Runs a kernel over each non-empty oversampled block with gain values, carrying its state between
 * blocks in one cell that clearProcessState reseeds.
 */
#include "Noise.h"

Noise::Noise() : MultiFXChainElement(1)
{
    parameters.add(&gain);
    clearProcessState(getStateCells());
}

Noise::~Noise()
{
    parameters.clearQuick();
}

void Noise::clearProcessState(StereoFrame* cells)
{
    cells[0] = NoiseKernel::seed();
}

void Noise::processOversampled(StereoFrameBuffer& block, StereoFrame* cells)
{
    const int n = block.size();
    if (n <= 0)
        return;
    NoiseKernel::process(block.getData(), n, cells[0], getModulationValues(gain, n));
}
