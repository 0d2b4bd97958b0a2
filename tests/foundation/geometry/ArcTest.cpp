/*
 * Checks circular arcs given by centre, radius, start angle and sweep in degrees, where a positive
 * sweep runs counter-clockwise and a negative one clockwise. Most tests build an arc on the unit
 * circle about the origin, so that expected points and extents follow from sines and cosines. They
 * cover extents, point tests, area, tangents, mirroring and moving the ends. The last one writes
 * an arc to an archive and reads it back through the same Serialize name.
 */
#include "foundation/geometry/CCSArc2D.h"
#include "foundation/numeric/Archive.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const CCSPoint2D kOrigin(0, 0);

// Gives the point at an angle in degrees. A radius other than 1 puts it off the unit circle, which
// the point tests use for a near miss.
CCSPoint2D AtAngle(double degrees, double r = 1.0) {
    return CCSPoint2D(r * std::cos(degrees * M_PI / 180), r * std::sin(degrees * M_PI / 180));
}

void ExpectExtent(const CCSExtent2D& e, double xmin, double xmax, double ymin, double ymax) {
    // A tolerance is needed because the cosine of 90 degrees computed from M_PI is about 6e-17 and
    // not 0.
    EXPECT_NEAR(e.xmin, xmin, 1e-9);
    EXPECT_NEAR(e.xmax, xmax, 1e-9);
    EXPECT_NEAR(e.ymin, ymin, 1e-9);
    EXPECT_NEAR(e.ymax, ymax, 1e-9);
}

} // namespace

TEST(Arc, FullCircleExtents) {
    CCSExtent2D e;
    CCSArc2D(CCSPoint2D(10, 20), 5).GetExtents(e);
    ExpectExtent(e, 5, 15, 15, 25);
}

TEST(Arc, QuarterArc) {
    const CCSArc2D arc(kOrigin, 1, 0, 90);
    CCSExtent2D e;
    arc.GetExtents(e);
    ExpectExtent(e, 0, 1, 0, 1);
    EXPECT_DOUBLE_EQ(arc.GetLength(), M_PI / 2);
    EXPECT_NEAR(arc.GetParameter(CCSPoint2D(0, 1)), 1, 1e-12);
    EXPECT_NEAR(arc.GetParameter(AtAngle(45)), 0.5, 1e-12);
    // The parameter is the angle from the start divided by the sweep. The point at 270 degrees is
    // taken as -90, which gives -90 / 90 = -1 and not 3, so points off the arc count from the
    // nearer side.
    EXPECT_NEAR(arc.GetParameter(CCSPoint2D(0, -1)), -1, 1e-12);
    EXPECT_FALSE(arc.IsPointOn(CCSPoint2D(0, -1)));
    EXPECT_TRUE(arc.IsPointOn(AtAngle(45)));
    EXPECT_TRUE(arc.IsBeforeStart(AtAngle(-10)));
    EXPECT_TRUE(arc.IsBeyondEnd(AtAngle(100)));

    CCSArc2D reversed(arc);
    reversed.Reverse();
    // Reversing starts from the old end and negates the sweep; the points covered and the extents
    // stay the same.
    EXPECT_DOUBLE_EQ(reversed.GetStartAngle(), 90);
    EXPECT_DOUBLE_EQ(reversed.GetSweepAngle(), -90);
    reversed.GetExtents(e);
    ExpectExtent(e, 0, 1, 0, 1);
}

TEST(Arc, PointOnForAnySweep) {
    struct Case {
        double start, sweep, at;
        bool on;
    };
    // The angle may need a full turn added or removed before it is compared. From 300 by 100 the
    // arc ends at 400, so 20 lies on it as 380; from 30 by -60 it ends at -30, so 350 lies on it
    // as -10.
    const Case cases[] = {
        {0, 270, 250, true},   {0, 270, 300, false}, {0, 270, 90, true},   {30, -60, 0, true},
        {30, -60, 180, false}, {30, -60, 350, true}, {300, 100, 20, true}, {300, 100, 200, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCSArc2D(kOrigin, 1, c.start, c.sweep).IsPointOn(AtAngle(c.at)), c.on)
            << c.start << " " << c.sweep << " at " << c.at;
    // The direction fits, but the point is 0.001 outside the radius, which is enough to reject it.
    EXPECT_FALSE(CCSArc2D(kOrigin, 1, 0, 90).IsPointOn(AtAngle(45, 1.001)));
}

TEST(Arc, ArcExtentsEveryDirectionSwept) {
    struct Case {
        double start, sweep;
        double xmin, xmax, ymin, ymax;
    };
    const double s20 = std::sin(20 * M_PI / 180);
    // An extent reaches 1 or -1 only where the arc passes or ends on an axis direction; elsewhere
    // the end points decide. From 350 by 20 the arc crosses 0, so xmax is 1 while the other limits
    // come from the ends at 10 degrees on either side.
    const Case cases[] = {
        {0, 180, -1, 1, 0, 1},
        {45, 90, -std::sqrt(0.5), std::sqrt(0.5), std::sqrt(0.5), 1},
        {350, 20, std::cos(10 * M_PI / 180), 1, -std::sin(10 * M_PI / 180), std::sin(10 * M_PI / 180)},
        // Clockwise from 90 through 0 and 270 to 250: the range runs below -90.
        {90, -200, -s20, 1, -1, 1},
        // Clockwise from 90 by 90: through no axis direction beyond the ends.
        {90, -90, 0, 1, 0, 1},
        // Clockwise from 270 through 180 to 160.
        {270, -110, -1, 0, -1, s20},
    };
    for (const Case& c : cases) {
        CCSExtent2D e;
        CCSArc2D(kOrigin, 1, c.start, c.sweep).GetArcExtents(e);
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep);
        ExpectExtent(e, c.xmin, c.xmax, c.ymin, c.ymax);
    }
}

TEST(Arc, StartAngleAndScale) {
    CCSArc2D arc(kOrigin, 1, 725, 10);
    // Start angles are brought into the range from 0 up to but not including 360: 725 - 720 = 5,
    // -30 becomes 330, and 360 becomes 0.
    EXPECT_DOUBLE_EQ(arc.GetStartAngle(), 5);
    arc.SetStartAngle(-30);
    EXPECT_DOUBLE_EQ(arc.GetStartAngle(), 330);
    arc.SetStartAngle(360);
    EXPECT_DOUBLE_EQ(arc.GetStartAngle(), 0);
    // A factor this close to 1 returns 1 and changes nothing, while a real scaling returns 0.
    // Scaling is about the origin, so the centre moves too: (1, 1) times 3 has x = 3, and the
    // radius 2 becomes 6.
    EXPECT_EQ(arc.Scale(1 + 1e-06), 1);
    EXPECT_DOUBLE_EQ(arc.GetRadius(), 1);
    CCSArc2D moved(CCSPoint2D(1, 1), 2, 0, 90);
    EXPECT_EQ(moved.Scale(3), 0);
    EXPECT_DOUBLE_EQ(moved.GetRadius(), 6);
    EXPECT_DOUBLE_EQ(moved.GetCentre().x, 3);
    // Equal start and end parameters describe no piece of arc, so the result is null and callers
    // have to check for it.
    EXPECT_EQ(moved.CreateSubSegment(0.3, 0.3), nullptr);
}

TEST(Arc, ThreePoints) {
    const CCSArc2D ccw(CCSPoint2D(1, 0), CCSPoint2D(0, 1), CCSPoint2D(-1, 0));
    EXPECT_NEAR(ccw.GetCentre().x, 0, 1e-12);
    EXPECT_NEAR(ccw.GetRadius(), 1, 1e-12);
    EXPECT_NEAR(ccw.GetStartAngle(), 0, 1e-9);
    EXPECT_NEAR(ccw.GetSweepAngle(), 180, 1e-9);
    // The middle point selects the side: through (0, -1) the same two ends give a clockwise arc
    // with a negative sweep.
    const CCSArc2D cw(CCSPoint2D(1, 0), CCSPoint2D(0, -1), CCSPoint2D(-1, 0));
    EXPECT_NEAR(cw.GetSweepAngle(), -180, 1e-9);
    // Three points on a line have no circle through them. The constructor then falls back to a
    // full circle of radius 1 about the first point, so callers cannot tell the failure from the
    // radius alone.
    const CCSArc2D line(CCSPoint2D(2, 3), CCSPoint2D(3, 4), CCSPoint2D(5, 6));
    EXPECT_TRUE(line.IsFullCircle());
    EXPECT_DOUBLE_EQ(line.GetRadius(), 1);
    EXPECT_DOUBLE_EQ(line.GetCentre().x, 2);
    EXPECT_DOUBLE_EQ(line.GetCentre().y, 3);
}

TEST(Arc, SegmentArea) {
    // The area lies between arc and chord: r * r / 2 * (sweep - sin(sweep)), with the sweep in
    // radians and its sign kept. For radius 1 and 90 degrees that is (M_PI / 2 - 1) / 2 = M_PI / 4
    // - 0.5; at 270 degrees the sine is -1 and the half is added.
    EXPECT_NEAR(CCSArc2D(kOrigin, 2, 0, 180).GetSegmentArea(), 2 * M_PI, 1e-9);
    EXPECT_NEAR(CCSArc2D(kOrigin, 2, 0, -180).GetSegmentArea(), -2 * M_PI, 1e-9);
    EXPECT_NEAR(CCSArc2D(kOrigin, 1, 0, 90).GetSegmentArea(), M_PI / 4 - 0.5, 1e-9);
    EXPECT_NEAR(CCSArc2D(kOrigin, 1, 0, 270).GetSegmentArea(), 3 * M_PI / 4 + 0.5, 1e-9);
    EXPECT_NEAR(CCSArc2D(kOrigin, 1).GetSegmentArea(), M_PI, 1e-12);
}

TEST(Arc, TangentsAndMidPoint) {
    const CCSArc2D arc(kOrigin, 2, 0, 90);
    // True asks for the tangent at the start, false at the end. It points along the direction of
    // travel and has length 1 although the radius is 2.
    const CCSVector3D t = arc.GetEndTangent(true);
    EXPECT_NEAR(t.x, 0, 1e-12);
    EXPECT_NEAR(t.y, 1, 1e-12);
    const CCSVector3D e = arc.GetEndTangent(false);
    EXPECT_NEAR(e.x, -1, 1e-12);
    EXPECT_NEAR(e.y, 0, 1e-12);
    const CCSVector3D cw = CCSArc2D(kOrigin, 2, 90, -90).GetTangentAtPoint(CCSPoint2D(0, 2));
    EXPECT_NEAR(cw.x, 1, 1e-12);
    const CCSPoint2D mid = arc.GetMidPoint();
    EXPECT_NEAR(mid.x, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(mid.y, std::sqrt(2.0), 1e-12);
}

TEST(Arc, SetStartAndEndPoint) {
    CCSArc2D arc(kOrigin, 1, 0, 90);
    arc.SetStartPoint(AtAngle(30));
    EXPECT_NEAR(arc.GetStartAngle(), 30, 1e-9);
    EXPECT_NEAR(arc.GetSweepAngle(), 60, 1e-9);

    // Beyond the end the arc grows the other way round and keeps its end.
    CCSArc2D grow(kOrigin, 1, 0, 90);
    grow.SetStartPoint(AtAngle(120));
    // The end stays at 90: -240 + 330 = 90. Unlike with SetStartAngle, the start angle is left
    // negative here and not brought up to 120, so code using it must not assume a range from 0 to
    // 360.
    EXPECT_NEAR(grow.GetStartAngle(), -240, 1e-9);
    EXPECT_NEAR(grow.GetSweepAngle(), 330, 1e-9);
    CCSExtent2D e;
    grow.GetArcExtents(e);
    ExpectExtent(e, -1, 1, -1, 1);

    CCSArc2D end(kOrigin, 1, 0, 90);
    end.SetEndPoint(AtAngle(45));
    EXPECT_NEAR(end.GetSweepAngle(), 45, 1e-9);
    // The start is kept and the sweep grows from 45 to 180, in the same direction as before.
    end.SetEndPoint(AtAngle(180));
    EXPECT_NEAR(end.GetStartAngle(), 0, 1e-9);
    EXPECT_NEAR(end.GetSweepAngle(), 180, 1e-6);
}

TEST(Arc, Mirror) {
    CCSArc2D arc(CCSPoint2D(1, 1), 1, 0, 90);
    // True flips the sign of y and false the sign of x. The turning direction reverses both times:
    // here the end goes from 90 to -90 degrees about the centre (1, -1), which is the point (1,
    // -2).
    arc.Mirror(true);
    EXPECT_DOUBLE_EQ(arc.GetCentre().y, -1);
    EXPECT_NEAR(arc.GetStartAngle(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(arc.GetSweepAngle(), -90);
    EXPECT_NEAR(arc.GetEndPoint().y, -2, 1e-12);
    CCSArc2D side(kOrigin, 1, 30, 60);
    side.Mirror(false);
    // Flipping x turns an angle a into 180 - a, so the start 30 becomes 150.
    EXPECT_NEAR(side.GetStartAngle(), 150, 1e-9);
    EXPECT_DOUBLE_EQ(side.GetSweepAngle(), -60);
    CCSArc2D circle(CCSPoint2D(2, 2), 1);
    circle.Mirror(false);
    EXPECT_DOUBLE_EQ(circle.GetCentre().x, -2);
    // A full circle keeps its sweep of +360 and does not become -360; only its centre moves.
    EXPECT_DOUBLE_EQ(circle.GetSweepAngle(), 360);
}

TEST(Arc, SerializeBody) {
    CArchiveWriter w;
    CCSArc2D(CCSPoint2D(1, 2), 3, 45, -90).Serialize(w);
    // Five doubles of 8 bytes: the two centre coordinates, the radius, the start angle and the
    // sweep. A class tag or version number would make the body longer.
    ASSERT_EQ(w.Bytes().size(), 40u);
    CArchiveReader r(w.Bytes());
    CCSArc2D arc;
    arc.Serialize(r);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(arc.GetCentre().y, 2);
    EXPECT_EQ(arc.GetRadius(), 3);
    EXPECT_EQ(arc.GetStartAngle(), 45);
    EXPECT_EQ(arc.GetSweepAngle(), -90);
}
