#include "foundation/geometry/Intersections.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Pt {
    double x, y;
};

void ExpectPoints(const CCSPoint2D* got, int count, const std::vector<Pt>& want, double tol = 1e-9) {
    ASSERT_EQ(count, static_cast<int>(want.size()));
    for (int i = 0; i < count; ++i) {
        const auto w = static_cast<std::size_t>(i);
        EXPECT_NEAR(got[i].x, want[w].x, tol) << "point " << i;
        EXPECT_NEAR(got[i].y, want[w].y, tol) << "point " << i;
    }
}

} // namespace

TEST(IntersectCircles, CasesAndPointOrder) {
    struct Case {
        Pt c1;
        double r1;
        Pt c2;
        double r2;
        int code;
        std::vector<Pt> points;
    };
    const Case cases[] = {
        // First the point on the left of the direction from the first centre.
        {{0, 0}, 5, {8, 0}, 5, kIntersectCrossing, {{4, 3}, {4, -3}}},
        {{8, 0}, 5, {0, 0}, 5, kIntersectCrossing, {{4, -3}, {4, 3}}},
        {{0, 0}, 5, {0, 8}, 5, kIntersectCrossing, {{-3, 4}, {3, 4}}},
        {{0, 0}, 4, {10, 0}, 6, kIntersectTouching, {{4, 0}}},
        // Touching from inside, either circle the larger.
        {{0, 0}, 3, {1, 0}, 2, kIntersectTouching, {{3, 0}}},
        {{0, 0}, 1, {1, 0}, 2, kIntersectTouching, {{-1, 0}}},
        {{0, 0}, 5, {1, 0}, 1, kIntersectNone, {}},
        {{0, 0}, 1, {5, 0}, 1, kIntersectNone, {}},
        {{2, 3}, 4, {2, 3}, 4, kIntersectCoincident, {}},
        // Concentric but different radii: one inside the other.
        {{2, 3}, 4, {2, 3}, 3, kIntersectNone, {}},
    };
    for (const Case& c : cases) {
        CCSPoint2D out[2];
        int count = -1;
        const int code =
            IntersectCircles(CCSPoint2D(c.c1.x, c.c1.y), c.r1, CCSPoint2D(c.c2.x, c.c2.y), c.r2, out, count);
        SCOPED_TRACE(testing::Message() << "circle (" << c.c1.x << "," << c.c1.y << ") r" << c.r1);
        EXPECT_EQ(code, c.code);
        ExpectPoints(out, count, c.points);
    }
}

// Large circles just short of touching: the formula's square root sees a
// rounding error below 0 and the points are NaN. That is kept; callers of the
// candidate positions reject such points.
TEST(IntersectCircles, NearTangencyMayGiveNaN) {
    CCSPoint2D out[2];
    int count = 0;
    const int code = IntersectCircles(CCSPoint2D(0, 0), 213334.23592028278, CCSPoint2D(418569.7387424402, 0),
                                      205235.50282215743, out, count);
    EXPECT_EQ(code, kIntersectCrossing);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(std::isnan(out[0].x));
}

TEST(SolveLineCircle, RootsInOrder) {
    int count = 0;
    double t[2];
    EXPECT_TRUE(SolveLineCircle(CCSPoint2D(-10, 0), CCSVector3D(20, 0), CCSPoint2D(0, 0), 5, count, t));
    ASSERT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(t[0], 0.25);
    EXPECT_DOUBLE_EQ(t[1], 0.75);
    // Starting on the circle and running along the tangent: one root at 0.
    EXPECT_TRUE(SolveLineCircle(CCSPoint2D(5, 0), CCSVector3D(0, 3), CCSPoint2D(0, 0), 5, count, t));
    ASSERT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(t[0], 0.0);
    EXPECT_FALSE(SolveLineCircle(CCSPoint2D(-10, 6), CCSVector3D(20, 0), CCSPoint2D(0, 0), 5, count, t));
    EXPECT_EQ(count, 0);
}

TEST(IntersectLineArc, Cases) {
    struct Case {
        Pt s, e;
        CCSArc2D arc;
        std::vector<Pt> points;
    };
    const Case cases[] = {
        {{-10, 0}, {10, 0}, CCSArc2D(CCSPoint2D(0, 0), 5), {{-5, 0}, {5, 0}}},
        // The order follows the line from its start.
        {{10, 0}, {-10, 0}, CCSArc2D(CCSPoint2D(0, 0), 5), {{5, 0}, {-5, 0}}},
        // Only the upper half circle: the line through the centre meets its ends.
        {{-10, 0}, {10, 0}, CCSArc2D(CCSPoint2D(0, 0), 5, 0, 180), {{-5, 0}, {5, 0}}},
        {{-10, 1}, {10, 1}, CCSArc2D(CCSPoint2D(0, 0), 5, 0, 90), {{std::sqrt(24.0), 1}}},
        {{-10, -1}, {10, -1}, CCSArc2D(CCSPoint2D(0, 0), 5, 0, 90), {}},
        // The segment stops before the circle.
        {{-10, 0}, {-6, 0}, CCSArc2D(CCSPoint2D(0, 0), 5), {}},
        // Ending 1e-06 short of the circle still meets it at the end.
        {{-10, 0}, {-5 - 1e-06, 0}, CCSArc2D(CCSPoint2D(0, 0), 5), {{-5, 0}}},
        // Tangent line: one point.
        {{-10, 5}, {10, 5}, CCSArc2D(CCSPoint2D(0, 0), 5), {{0, 5}}},
    };
    for (const Case& c : cases) {
        CCSPoint2D out[2];
        const int count =
            IntersectLineArc(CCSLine2D(CCSPoint2D(c.s.x, c.s.y), CCSPoint2D(c.e.x, c.e.y)), c.arc, out);
        SCOPED_TRACE(testing::Message()
                     << "line (" << c.s.x << "," << c.s.y << ")-(" << c.e.x << "," << c.e.y << ")");
        ExpectPoints(out, count, c.points, 1e-5);
    }
}

TEST(IntersectLines, Cases) {
    struct Case {
        Pt a1, a2, b1, b2;
        bool meet;
        Pt point;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, {5, 0}},
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
        // Collinear, same direction: where the second starts.
        {{0, 0}, {10, 0}, {5, 0}, {20, 0}, true, {5, 0}},
        // Parallel and distinct.
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},
        // The carriers meet outside the second segment.
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, false, {}},
        // Sharing an end point.
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true, {10, 0}},
    };
    for (const Case& c : cases) {
        CCSPoint2D out;
        const bool meet =
            IntersectLines(CCSLine2D(CCSPoint2D(c.a1.x, c.a1.y), CCSPoint2D(c.a2.x, c.a2.y)),
                           CCSLine2D(CCSPoint2D(c.b1.x, c.b1.y), CCSPoint2D(c.b2.x, c.b2.y)), out);
        SCOPED_TRACE(testing::Message() << "b (" << c.b1.x << "," << c.b1.y << ")");
        ASSERT_EQ(meet, c.meet);
        if (meet) {
            EXPECT_NEAR(out.x, c.point.x, 1e-9);
            EXPECT_NEAR(out.y, c.point.y, 1e-9);
        }
    }
}

TEST(IntersectIntLines, OneCarrier) {
    CCSPoint2D out;
    // Facing each other: the midpoint of the base points.
    EXPECT_EQ(IntersectIntLines(CCSIntLine(CCSPoint2D(0, 0), CCSVector3D(1, 0)),
                                CCSIntLine(CCSPoint2D(4, 0), CCSVector3D(-1, 0)), out),
              1);
    EXPECT_DOUBLE_EQ(out.x, 2);
    // Turned away from each other: none.
    EXPECT_EQ(IntersectIntLines(CCSIntLine(CCSPoint2D(4, 0), CCSVector3D(1, 0)),
                                CCSIntLine(CCSPoint2D(0, 0), CCSVector3D(-1, 0)), out),
              0);
    // Same direction, second base behind the first: the first base.
    EXPECT_EQ(IntersectIntLines(CCSIntLine(CCSPoint2D(4, 0), CCSVector3D(1, 0)),
                                CCSIntLine(CCSPoint2D(0, 0), CCSVector3D(2, 0)), out),
              1);
    EXPECT_DOUBLE_EQ(out.x, 4);
    // Same base, opposite directions: that base.
    EXPECT_EQ(IntersectIntLines(CCSIntLine(CCSPoint2D(3, 1), CCSVector3D(1, 0)),
                                CCSIntLine(CCSPoint2D(3, 1), CCSVector3D(-1, 0)), out),
              1);
    EXPECT_DOUBLE_EQ(out.x, 3);
}

TEST(IntersectArcs, DifferentCircles) {
    CCSPoint2D out[2];
    int count = 0;
    const CCSArc2D a(CCSPoint2D(0, 0), 5, 0, 90);
    const CCSArc2D b(CCSPoint2D(8, 0), 5);
    EXPECT_EQ(IntersectArcs(a, b, out, count), kIntersectCrossing);
    ExpectPoints(out, count, {{4, 3}});
    const CCSArc2D c(CCSPoint2D(0, 0), 5, 180, 90);
    EXPECT_EQ(IntersectArcs(c, b, out, count), kIntersectNone);
    EXPECT_EQ(count, 0);
}

TEST(IntersectArcs, SameCircleRanges) {
    const CCSPoint2D o(0, 0);
    struct Case {
        CCSArc2D a1, a2;
        int code;
        std::vector<Pt> points;
    };
    const Case cases[] = {
        {CCSArc2D(o, 1), CCSArc2D(o, 1), kIntersectCoincident, {}},
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1), kIntersectFirstWithin, {{1, 0}, {0, 1}}},
        {CCSArc2D(o, 1), CCSArc2D(o, 1, 90, 90), kIntersectSecondWithin, {{0, 1}, {-1, 0}}},
        {CCSArc2D(o, 1, 10, 20),
         CCSArc2D(o, 1, 0, 90),
         kIntersectFirstWithin,
         {{std::cos(10 * M_PI / 180), std::sin(10 * M_PI / 180)}, {std::cos(30 * M_PI / 180), 0.5}}},
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1, 0, 180), kIntersectFirstWithin, {{1, 0}, {0, 1}}},
        {CCSArc2D(o, 1, 0, 180), CCSArc2D(o, 1, 90, 90), kIntersectSecondWithin, {{0, 1}, {-1, 0}}},
        // The same range twice.
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1, 0, 90), kIntersectCoincident, {}},
        // Two halves that close the circle: each end meets the other's.
        {CCSArc2D(o, 1, 0, 180), CCSArc2D(o, 1, 180, 180), kIntersectCrossing, {{1, 0}, {-1, 0}}},
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1, 180, 90), kIntersectNone, {}},
        // Meeting end to start.
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1, 90, 90), kIntersectEndTouch, {{0, 1}}},
        {CCSArc2D(o, 1, 90, 90), CCSArc2D(o, 1, 0, 90), kIntersectEndTouch, {{0, 1}}},
        // Overlapping partly.
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1, 45, 90), kIntersectCoincident, {}},
        // An arc ending at 360 meets one starting at 0.
        {CCSArc2D(o, 1, 270, 90), CCSArc2D(o, 1, 0, 90), kIntersectEndTouch, {{1, 0}}},
        // A clockwise arc whose range runs below 0 holds an arc near 345.
        {CCSArc2D(o, 1, 30, -60),
         CCSArc2D(o, 1, 350, -10),
         kIntersectSecondWithin,
         {{std::cos(-10 * M_PI / 180), std::sin(-10 * M_PI / 180)},
          {std::cos(-20 * M_PI / 180), std::sin(-20 * M_PI / 180)}}},
        // Opposite directions over the same range.
        {CCSArc2D(o, 1, 0, 90), CCSArc2D(o, 1, 90, -90), kIntersectCoincident, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        CCSPoint2D out[2];
        int count = -1;
        SCOPED_TRACE(testing::Message() << "case " << index++);
        EXPECT_EQ(IntersectArcs(c.a1, c.a2, out, count), c.code);
        ExpectPoints(out, count, c.points);
    }
}

TEST(IntersectSegments, Dispatch) {
    const CCSLine2D line(CCSPoint2D(-10, 0), CCSPoint2D(10, 0));
    const CCSLine2D cross(CCSPoint2D(0, -10), CCSPoint2D(0, 10));
    const CCSArc2D circle(CCSPoint2D(0, 0), 5);
    CCSPoint2D out[2];
    int count = 0;
    EXPECT_EQ(IntersectSegments(line, cross, out, count), 1);
    ExpectPoints(out, count, {{0, 0}});
    EXPECT_EQ(IntersectSegments(line, circle, out, count), 2);
    ExpectPoints(out, count, {{-5, 0}, {5, 0}});
    EXPECT_EQ(IntersectSegments(circle, cross, out, count), 2);
    ExpectPoints(out, count, {{0, -5}, {0, 5}});
    EXPECT_EQ(IntersectSegments(circle, CCSArc2D(CCSPoint2D(8, 0), 5), out, count), 2);
    ExpectPoints(out, count, {{4, 3}, {4, -3}});
}
