#include "output/nc/CutSequence.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

CNcPlacedPart Part(double x, double y, int index = 0) {
    CNcPlacedPart p;
    p.x = x;
    p.y = y;
    p.partIndex = index;
    return p;
}

std::vector<int> Order(const std::vector<CNcPlacedPart>& parts, double sx = 0.0, double sy = 0.0) {
    std::vector<const CNcPlacedPart*> ptrs;
    for (const CNcPlacedPart& p : parts)
        ptrs.push_back(&p);
    return SortCutSequence(ptrs, sx, sy);
}

} // namespace

TEST(SortCutSequence, EqualDistancesKeepTheEarlierPart) {
    // (10, 0) and (-10, 0) are exactly as far from the start.
    EXPECT_EQ(Order({Part(10, 0), Part(-10, 0)}), (std::vector<int>{0, 1}));
    EXPECT_EQ(Order({Part(-10, 0), Part(10, 0)}), (std::vector<int>{0, 1}));
}

TEST(SortCutSequence, SmallDownwardStepIsWeighted) {
    // From (0, 10): a part 0.5 lower and 3 across costs sqrt(9 + 1.618 * 0.25);
    // one 2 lower costs plainly sqrt(4); so the lower one wins.
    EXPECT_EQ(Order({Part(3, 9.5), Part(0, 8)}, 0, 10), (std::vector<int>{1, 0}));
    // Upward steps are weighted: (0, 12) costs sqrt(1.618 * 4) = 2.544 and
    // loses to (2.5, 10), which costs 2.5.
    EXPECT_EQ(Order({Part(0, 12), Part(2.5, 10)}, 0, 10), (std::vector<int>{1, 0}));
    // A step of 2 down counts plainly: 2 beats the sideways 2.1.
    EXPECT_EQ(Order({Part(2.1, 10), Part(0, 8)}, 0, 10), (std::vector<int>{1, 0}));
    // A step of 0.5 down weighs 1.618 x 0.25: sqrt(0.4045) = 0.636 loses to
    // 0.6 sideways, which it would beat if it counted plainly.
    EXPECT_EQ(Order({Part(0.6, 10), Part(0, 9.5)}, 0, 10), (std::vector<int>{0, 1}));
}

TEST(SortCutSequence, FollowsARowBeforeSteppingDown) {
    // Two rows of three; the tour starts at the corner and keeps to a row.
    const std::vector<CNcPlacedPart> parts = {Part(10, 30), Part(30, 30), Part(50, 30),
                                              Part(10, 10), Part(30, 10), Part(50, 10)};
    EXPECT_EQ(Order(parts), (std::vector<int>{3, 4, 5, 2, 1, 0}));
}

TEST(SortCutSequence, NonFiniteCentresStillGetAPlace) {
    const std::vector<CNcPlacedPart> parts = {Part(std::nan(""), 0), Part(5, 5)};
    EXPECT_EQ(Order(parts), (std::vector<int>{1, 0}));
}

TEST(GetCutGeometry, HoleContentsThenHoleThenOuter) {
    const std::vector<CNcPartEntry> entries = {{100.0, 50.0}, {40.0, 0.0}};
    CNcPlacedPart ring = Part(60, 60, 0);
    ring.nested.push_back(Part(60, 60, 1));
    std::vector<CNcContour> contours;
    ASSERT_EQ(GetCutGeometry({ring}, entries, contours), 4);

    // The disc in the hole: its empty hole, then its outer contour.
    EXPECT_DOUBLE_EQ(contours[0].radius, 0.0);
    EXPECT_DOUBLE_EQ(contours[1].radius, 20.0);
    EXPECT_TRUE(contours[1].IsClockwise());
    // Then the ring's hole (counter-clockwise from 0) and its outer contour
    // (clockwise from 90).
    EXPECT_DOUBLE_EQ(contours[2].radius, 25.0);
    EXPECT_FALSE(contours[2].IsClockwise());
    EXPECT_DOUBLE_EQ(contours[2].GetStartX(), 85.0);
    EXPECT_DOUBLE_EQ(contours[2].GetStartY(), 60.0);
    EXPECT_DOUBLE_EQ(contours[3].radius, 50.0);
    EXPECT_NEAR(contours[3].GetStartX(), 60.0, 1e-12);
    EXPECT_DOUBLE_EQ(contours[3].GetStartY(), 110.0);
}

TEST(GetCutGeometry, PartsWithoutAnEntryAddNothing) {
    const std::vector<CNcPartEntry> entries = {{100.0, 50.0}};
    std::vector<CNcContour> contours;
    EXPECT_EQ(GetCutGeometry({Part(10, 10, -1), Part(10, 10, 7)}, entries, contours), 0);
}
