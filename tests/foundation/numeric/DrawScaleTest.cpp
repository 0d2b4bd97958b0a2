/*
 * Checks that scaling a double to a device int drops the fraction toward zero and clamps to the
 * int range. The scale is shared state, so the old one is put back last.
 */
#include "foundation/numeric/DrawScale.h"

#include <gtest/gtest.h>
#include <limits>

TEST(DrawScale, TruncatesTowardZeroAndSaturates) {
    const double old = GetDrawScale();
    EXPECT_EQ(SetDrawScale(100.0), 100.0);
    EXPECT_EQ(ScaleToDevice(1.239), 123);
    EXPECT_EQ(ScaleToDevice(-1.239), -123);
    SetDrawScale(-1.0);
    EXPECT_EQ(ScaleToDevice(2.5), -2);
    SetDrawScale(1e300);
    EXPECT_EQ(ScaleToDevice(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(ScaleToDevice(-1e10), std::numeric_limits<int>::min());
    SetDrawScale(old);
}
