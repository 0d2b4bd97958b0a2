#include "output/report/HatchLines.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>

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

// The c of the line a segment lies on: y, x, x - y or x + y.
long long LineNumber(const CHatchSegment& l) {
    const long long x = l.from.x, y = l.from.y;
    long long c = x + y;
    if (l.from.y == l.to.y)
        c = y;
    else if (l.from.x == l.to.x)
        c = x;
    else if (x - y == static_cast<long long>(l.to.x) - l.to.y)
        c = x - y;
    return c;
}

// A band across the whole 32-bit device (a plate of the largest length, or
// beyond, at a fine scale): the lines stay few and on multiples of the
// spacing, inside the band, and the walk along them ends.
TEST(HatchLinesTest, HugeBandsGiveBoundedLinesOnTheSpacing) {
    const CDcRect bands[][2] = {
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {-1000, -1000, 1000, 1000}},
        {{0, -100000000, 100000000, 0}, {10000000, -90000000, 90000000, -10000000}},
        {{INT32_MAX - 20, INT32_MAX - 20, INT32_MAX, INT32_MAX}, {0, 0, 0, 0}},
    };
    for (const auto& band : bands) {
        for (int hatch = kHatchHorizontal; hatch <= kHatchDiagCross; ++hatch) {
            const auto lines = HatchBandSegments(band[0], band[1], hatch, 8);
            EXPECT_FALSE(lines.empty()) << hatch;
            const std::size_t families = hatch >= kHatchCross ? 2 : 1;
            EXPECT_LE(lines.size(), families * (2 * kMaxHatchLinesPerFamily + 2)) << hatch;
            for (const CHatchSegment& l : lines) {
                ASSERT_TRUE(Inside(band[0], l.from) && Inside(band[0], l.to)) << hatch;
                EXPECT_EQ(((LineNumber(l) % 8) + 8) % 8, 0) << hatch;
            }
        }
    }
}

// A band of ordinary size keeps every line.
TEST(HatchLinesTest, RealPlatesKeepEveryLine) {
    const auto lines = HatchBandSegments({0, -3000, 20000, 0}, {20, -2980, 19980, -20}, kHatchVertical, 8);
    std::set<int> xs;
    for (const CHatchSegment& l : lines)
        xs.insert(l.from.x);
    EXPECT_EQ(xs.size(), 20000u / 8u + 1u);
    // x = 0, 8, 16 and the three at the far end pass the inner rectangle by.
    EXPECT_EQ(lines.size(), 6u + 2u * (xs.size() - 6u));
}

} // namespace
