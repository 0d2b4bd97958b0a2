/*
 * Pins down how angles in degrees are brought into the range from 0 to 360 and compared there.
 * Both ends can occur: 360 and 720 give 360, while -360 and -720 give 0.
 */
#include "foundation/numeric/Angles.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Angles, NormalizeAngle) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {{-30, 330}, {720, 360},   {725, 5},
                          {360, 360}, {0, 0},       {-360, 0},
                          {-720, 0},  {360.5, 0.5}, {1e9 + 10, std::fmod(1e9 + 10, 360.0)}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NormalizeAngle(c.in), c.out) << c.in;
    // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so the sign is checked separately.
    EXPECT_FALSE(std::signbit(NormalizeAngle(-360)));
}

TEST(Angles, NormalizeAngleMatchesTurnByTurnArithmetic) {
    for (double x = -2000.0; x <= 2000.0; x += 0.37) {
        double slow = x;
        if (slow < 0)
            while (slow < 0)
                slow += 360;
        else
            while (slow > 360)
                slow -= 360;
        // Compared exactly, without a tolerance.
        EXPECT_EQ(NormalizeAngle(x), slow) << x;
    }
}

TEST(Angles, IsAngleBetween) {
    EXPECT_TRUE(IsAngleBetween(-30, 300, 360));
    EXPECT_TRUE(IsAngleBetween(725, 0, 10));
    // 180 counts as between 350 and 10, so these bounds do not mean the short span across 0.
    EXPECT_TRUE(IsAngleBetween(180, 350, 10));
    EXPECT_FALSE(IsAngleBetween(5, 350, 355));
    EXPECT_TRUE(IsAngleBetween(90, 0, 90.000001));
}

TEST(Angles, ConversionsAndSameAngle) {
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(RadToDeg(3.141592653589793 / 2), 90);
    EXPECT_TRUE(IsSameAngle(-30, 330));
    EXPECT_TRUE(IsSameAngle(725, 5));
    EXPECT_FALSE(IsSameAngle(0, 360)); // 360 stays 360
}
