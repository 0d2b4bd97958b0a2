/*
 * Checks the straight segment and the factory for segment types against small hand-computed
 * values. Positions along a line are fractions of its length, 0 at the start and 1 at the end, and
 * both the queries and the edits use them. The edits change one line in sequence, so each expected
 * value depends on the steps before it.
 */
#include "foundation/geometry/CCSArc2D.h"
#include "foundation/geometry/CCSLine2D.h"
#include "foundation/numeric/Archive.h"

#include <gtest/gtest.h>

TEST(Line, PointOn) {
    const CCSLine2D line(CCSPoint2D(0, 0), CCSPoint2D(10, 0));
    struct Case {
        double x, y;
        bool on;
    };
    // Points within about a thousandth still count as on the line, sideways (0.0005 passes, 0.001
    // fails) and past the end (10.0006 passes, 10.001 fails).
    const Case cases[] = {
        {0, 0, true},   {10, 0, true},      {5, 0, true},       {5, 0.0005, true}, {5, 0.001, false},
        {-1, 0, false}, {10.0006, 0, true}, {10.001, 0, false}, {5, -3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line.IsPointOn(CCSPoint2D(c.x, c.y)), c.on) << c.x << "," << c.y;
}

TEST(Line, ParameterAndClosestPoint) {
    const CCSLine2D line(CCSPoint2D(0, 0), CCSPoint2D(10, 0));
    EXPECT_DOUBLE_EQ(line.GetParameter(CCSPoint2D(5, 3)), 0.5);
    // The parameter is not clamped: -5 on a length of 10 gives -0.5. GetClosestPoint below does
    // stop at the ends.
    EXPECT_DOUBLE_EQ(line.GetParameter(CCSPoint2D(-5, 0)), -0.5);
    EXPECT_DOUBLE_EQ(line.GetParameter(CCSPoint2D(15, 0)), 1.5);
    EXPECT_TRUE(line.IsBeforeStart(CCSPoint2D(-1, 0)));
    EXPECT_TRUE(line.IsBeyondEnd(CCSPoint2D(11, 0)));
    EXPECT_FALSE(line.IsBeyondEnd(CCSPoint2D(9, 0)));
    EXPECT_DOUBLE_EQ(line.GetClosestPoint(CCSPoint2D(-3, 2)).x, 0);
    EXPECT_DOUBLE_EQ(line.GetClosestPoint(CCSPoint2D(13, 2)).x, 10);
    const CCSPoint2D mid = line.GetClosestPoint(CCSPoint2D(4, 2));
    EXPECT_DOUBLE_EQ(mid.x, 4);
    EXPECT_DOUBLE_EQ(mid.y, 0);
}

TEST(Line, EditsAndSubSegments) {
    CCSLine2D line(CCSPoint2D(0, 0), CCSPoint2D(10, 0));
    // An empty range yields null, so callers must test the result.
    EXPECT_EQ(line.CreateSubSegment(0.3, 0.3), nullptr);
    auto sub = line.CreateSubSegment(0.2, 0.6);
    ASSERT_NE(sub, nullptr);
    EXPECT_DOUBLE_EQ(sub->GetStartPoint().x, 2);
    EXPECT_DOUBLE_EQ(sub->GetEndPoint().x, 6);
    // A factor this near 1 is refused with 1 and the line stays as it was.
    EXPECT_EQ(line.Scale(1.0 + 1e-06), 1);
    EXPECT_DOUBLE_EQ(line.GetEndPoint().x, 10);
    EXPECT_EQ(line.Scale(2), 0);
    EXPECT_DOUBLE_EQ(line.GetEndPoint().x, 20);
    // Fractions refer to the current line from 0 to 20, giving 5 and 10.
    line.Trim(0.25, 0.5);
    EXPECT_DOUBLE_EQ(line.GetStartPoint().x, 5);
    EXPECT_DOUBLE_EQ(line.GetEndPoint().x, 10);
    line.Reverse();
    EXPECT_DOUBLE_EQ(line.GetStartPoint().x, 10);
    line.Mirror(false);
    EXPECT_DOUBLE_EQ(line.GetStartPoint().x, -10);
    EXPECT_DOUBLE_EQ(line.GetMidPoint().x, -7.5);
    EXPECT_EQ(line.GetType(), kSegmentLine);
    EXPECT_FALSE(line.IsClosed());
}

TEST(Line, SerializeBody) {
    CArchiveWriter w;
    CCSLine2D(CCSPoint2D(1, 2), CCSPoint2D(3, 4)).Serialize(w);
    // Four doubles of 8 bytes, with no type tag in the body.
    ASSERT_EQ(w.Bytes().size(), 32u);
    CArchiveReader r(w.Bytes());
    CCSLine2D line;
    line.Serialize(r);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(line.GetStartPoint().y, 2);
    EXPECT_EQ(line.GetEndPoint().x, 3);
}

TEST(Segment, CreateByType) {
    EXPECT_EQ(CreateSegment(1)->GetType(), kSegmentLine);
    EXPECT_EQ(CreateSegment(2)->GetType(), kSegmentArc);
    EXPECT_EQ(CreateSegment(0), nullptr);
    EXPECT_EQ(CreateSegment(3), nullptr);
    CSegmentArray array;
    array.push_back(CreateSegment(1));
    DeleteSegmentArray(array);
    EXPECT_TRUE(array.empty());
}
