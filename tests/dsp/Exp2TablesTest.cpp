/*
 * Checks the up and down tables at entries with known powers of two, then shows that a second fill
 * leaves them alone.
 */
#include "Exp2Tables.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Exp2Tables, HoldPowersOfTwoInTwelveThousandthsAndFillOnce)
{
    fillExp2Tables();
    ASSERT_TRUE(Exp2Tables::filled);
    EXPECT_EQ(Exp2Tables::up[0], 1.0f);
    EXPECT_EQ(Exp2Tables::down[0], 1.0f);
    EXPECT_FLOAT_EQ(Exp2Tables::up[12000], 2.0f);
    EXPECT_FLOAT_EQ(Exp2Tables::down[12000], 0.5f);
    EXPECT_FLOAT_EQ(Exp2Tables::up[6000], (float) std::sqrt(2.0));
    // The exponent is -1199999 / 12000, so the table ends one step short of 2^-100.
    EXPECT_FLOAT_EQ(Exp2Tables::down[Exp2Tables::size - 1], (float) std::exp2(-99.99991666666667));

    // A second call computes nothing: a marked entry survives it.
    const float kept = Exp2Tables::up[1];
    Exp2Tables::up[1] = -1.0f;
    fillExp2Tables();
    EXPECT_EQ(Exp2Tables::up[1], -1.0f);
    // The tables are static, so the marked entry would otherwise stay wrong for later tests in the
    // process.
    Exp2Tables::up[1] = kept;
}
