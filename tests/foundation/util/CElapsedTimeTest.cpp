/*
 * Checks that a timer reads zero before and right after its start, and that the seconds follow the
 * given prefix directly.
 */
#include "foundation/util/CElapsedTime.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(CElapsedTime, StartsAtZeroAndFormatsWithThePrefix) {
    CElapsedTime timer;
    EXPECT_EQ(timer.GetElapsedSeconds(), 0);
    EXPECT_EQ(timer.FormatElapsed("Time Taken :"), "Time Taken :0");
    timer.Start();
    EXPECT_EQ(timer.FormatElapsed(""), "0");
}
