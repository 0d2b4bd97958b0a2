/*
 * Checks the line pieces that HatchBandSegments returns for the band between an outer and an inner
 * rectangle, given a hatch style and a spacing. Three of the tests share kOuter and kInner, which
 * leave a band 8 wide, the same as the spacing, so the lines fall exactly on the edges. The last
 * one moves to negative coordinates.
 */
#include "output/report/HatchLines.h"

#include <gtest/gtest.h>

namespace {

bool Inside(const CDcRect& r, CDcPoint p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// A point on the inner edge still counts as part of the band.
bool StrictlyInside(const CDcRect& r, CDcPoint p) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
}

const CDcRect kOuter{0, 0, 40, 40};
const CDcRect kInner{8, 8, 32, 32};

TEST(HatchLinesTest, HorizontalLinesStopAtTheInnerRectangle) {
    const auto lines = HatchBandSegments(kOuter, kInner, kHatchHorizontal, 8);
    // y = 0 and 40 cross the whole plate; y = 8 ... 32 are cut in two.
    ASSERT_EQ(lines.size(), 2u + 4u * 2u);
    EXPECT_EQ(lines[0].from, (CDcPoint{0, 0}));
    EXPECT_EQ(lines[0].to, (CDcPoint{40, 0}));
    EXPECT_EQ(lines[1].from, (CDcPoint{0, 8}));
    EXPECT_EQ(lines[1].to, (CDcPoint{8, 8}));
    EXPECT_EQ(lines[2].from, (CDcPoint{32, 8}));
    EXPECT_EQ(lines[2].to, (CDcPoint{40, 8}));
}

TEST(HatchLinesTest, EveryStyleStaysInTheBand) {
    for (int hatch = 0; hatch <= 5; ++hatch) {
        const auto lines = HatchBandSegments(kOuter, kInner, hatch, 8);
        EXPECT_FALSE(lines.empty()) << hatch;
        for (const CHatchSegment& l : lines) {
            EXPECT_TRUE(Inside(kOuter, l.from) && Inside(kOuter, l.to)) << hatch;
            // The ends alone wouldn't reveal an uncut line: (0, 16) to (40, 16) has both in the
            // band, but its middle (20, 16) is strictly inside the inner rectangle.
            const CDcPoint mid{(l.from.x + l.to.x) / 2, (l.from.y + l.to.y) / 2};
            EXPECT_FALSE(StrictlyInside(kInner, mid)) << hatch;
        }
    }
}

TEST(HatchLinesTest, DiagonalsRunTheRightWayAndCrossesHoldBoth) {
    const auto rising = HatchBandSegments(kOuter, kInner, kHatchBDiagonal, 8);
    // A rising line keeps x + y constant, as from (0, 8) to (8, 0).
    for (const CHatchSegment& l : rising)
        EXPECT_EQ(l.from.x + l.from.y, l.to.x + l.to.y); // "///" with y down
    const auto falling = HatchBandSegments(kOuter, kInner, kHatchFDiagonal, 8);
    for (const CHatchSegment& l : falling)
        EXPECT_EQ(l.from.x - l.from.y, l.to.x - l.to.y);
    EXPECT_EQ(HatchBandSegments(kOuter, kInner, kHatchDiagCross, 8).size(), rising.size() + falling.size());
    EXPECT_TRUE(HatchBandSegments(kOuter, kInner, kHatchNone, 8).empty());
    // A style number outside 0 to 5 gives no lines, just like kHatchNone.
    EXPECT_TRUE(HatchBandSegments(kOuter, kInner, 7, 8).empty());
}

TEST(HatchLinesTest, LinesSitOnMultiplesOfTheSpacingAlsoForNegativeCoordinates) {
    const auto lines = HatchBandSegments({-20, -20, 4, 4}, {-10, -10, 0, 0}, kHatchVertical, 8);
    ASSERT_FALSE(lines.empty());
    // The grid is anchored at 0 and not at the rectangle: from the left edge at -20, the first
    // multiple of 8 is -16.
    EXPECT_EQ(lines.front().from.x, -16);
    // In C++ the remainder takes the sign of the dividend, so -12 % 8 is -4; adding 8 and reducing
    // again brings it to 4, within 0 to 7.
    for (const CHatchSegment& l : lines)
        EXPECT_EQ(((l.from.x % 8) + 8) % 8, 0);
}

} // namespace
