/*
 * Runs the noise recurrence next to a plain scalar version and compares the two bit for bit, then
 * checks the statistics of the sequence and how it is scaled into a buffer. The state is passed in
 * by the caller and moves on by one step per frame, so two states that begin at the seed stay
 * equal as long as they take the same number of steps.
 */
#include "NoiseKernel.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NoiseKernel, FollowsTheRecurrenceBitForBitInBothWrittenForms)
{
    // The element writes 0.5 (x - s) + s, the strip 0.5 x + 0.5 s; both must give the same sequence.
    double a[2] = { 200.0 / 11.0, 1900.0 / 99.0 };
    double b[2] = { a[0], a[1] };
    StereoFrame state = NoiseKernel::seed();
    EXPECT_EQ(state.lane0(), 18.181818181818183);
    EXPECT_EQ(state.lane1(), 19.19191919191919);

    for (int n = 0; n < 200000; ++n)
    {
        for (int l = 0; l < 2; ++l)
        {
            // From the seed of lane 0, (18.18 + 19)^2 is about 1382.49; its mean with 18.18 is
            // 700.33, and the fraction 0.3347 becomes the next value. The mean stays positive, so
            // trunc leaves a value from 0 up to but not including 1.
            const double s = (a[l] + 19.0) * (a[l] + 19.0);
            a[l] = 0.5 * (a[l] - s) + s;
            a[l] -= std::trunc(a[l]);
            b[l] = 0.5 * b[l] + 0.5 * ((b[l] + 19.0) * (b[l] + 19.0));
            b[l] -= std::trunc(b[l]);
        }
        const StereoFrame x = NoiseKernel::step(state);
        // The comparison must be exact: one step multiplies a small difference by about 20, so a
        // deviation in the last bit would soon give a different sequence.
        ASSERT_EQ(x.lane0(), a[0]) << n;
        ASSERT_EQ(x.lane1(), a[1]) << n;
        ASSERT_EQ(a[0], b[0]) << n;
        ASSERT_EQ(a[1], b[1]) << n;
        ASSERT_GE(a[0], 0.0);
        ASSERT_LT(a[0], 1.0);
    }
}

TEST(NoiseKernel, IsNonNegativeWithAMeanOfAboutAHalfAndLanesUncorrelated)
{
    StereoFrame state = NoiseKernel::seed();
    const int n = 100000;
    double sum0 = 0, sum1 = 0, cross = 0, sq0 = 0, sq1 = 0;
    for (int i = 0; i < n; ++i)
    {
        const StereoFrame x = NoiseKernel::step(state);
        const double u = x.lane0() - 0.5, v = x.lane1() - 0.5;
        sum0 += x.lane0();
        sum1 += x.lane1();
        cross += u * v;
        sq0 += u * u;
        sq1 += v * v;
    }
    EXPECT_NEAR(sum0 / n, 0.5, 0.01);
    EXPECT_NEAR(sum1 / n, 0.5, 0.01);
    // The products are taken around 0.5, the expected mean, which makes this quotient a
    // correlation coefficient between the lanes.
    EXPECT_LT(std::abs(cross / std::sqrt(sq0 * sq1)), 0.02);
}

TEST(NoiseKernel, AddsTheScaledSequenceAndRestartsFromTheSeed)
{
    StereoFrame frames[3] = { StereoFrame(1.0), StereoFrame(-1.0), StereoFrame(0.0) };
    const float gains[3] = { 0.5f, 1e-12f, 0.0f };
    StereoFrame state = NoiseKernel::seed();
    StereoFrame reference = NoiseKernel::seed();
    // With no frames to process the state must not advance.
    NoiseKernel::process(frames, 0, state, gains);
    EXPECT_EQ(state.lane0(), reference.lane0());

    NoiseKernel::process(frames, 3, state, gains);
    // The reference takes one step per frame, so these two lines have to stay in this order: the
    // first belongs to frames[0], the second to frames[1].
    const double expected0 = 1.0 + 0.5 * NoiseKernel::step(reference).lane0();
    // The gain is a float, and widening that float gives the same factor the kernel uses; the
    // double constant 1e-12 differs slightly.
    const double expected1 = -1.0 + (double) 1e-12f * NoiseKernel::step(reference).lane1();
    EXPECT_EQ(frames[0].lane0(), expected0);
    EXPECT_EQ(frames[1].lane1(), expected1);
    EXPECT_EQ(frames[2].lane0(), 0.0);
    EXPECT_LT(std::abs(frames[1].lane1() + 1.0), 1e-12);
}
