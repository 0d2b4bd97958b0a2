/*
 * Checks outlines built from line and arc segments, with the polygon area, point rotation and
 * transform record helpers. Outlines come from a rectangle or from segments added in order, and
 * are then measured, moved, copied or stored. Containment is decided by counting where a ray to a
 * far point crosses the outline, so corners and tangent arcs get cases of their own. Stored data
 * is compared byte by byte and read back, and refused input must leave the target unchanged.
 */
#include "foundation/geometry/CCSArc2D.h"
#include "foundation/geometry/CCSLine2D.h"
#include "foundation/geometry/CCSPolyLine2D.h"
#include "foundation/geometry/CTrans2D.h"
#include "foundation/geometry/PointRotation.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/numeric/Archive.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Builds a four-sided outline that starts at the lower left corner and runs counter-clockwise, so
// its area is positive. Its extents and stored area can be read without a further call.
CCSPolyLine2D Rectangle(double xmin, double ymin, double xmax, double ymax) {
    CCSExtent2D e;
    e.Set(xmin, ymin, xmax, ymax);
    return CCSPolyLine2D(e);
}

// Encodes with the same writer the outlines use, so the expected bytes check field order and
// sizes, not the encoding of a double.
void AppendDouble(std::vector<std::uint8_t>& bytes, double v) {
    CArchiveWriter w;
    w.WriteDouble(v);
    bytes.insert(bytes.end(), w.Bytes().begin(), w.Bytes().end());
}

} // namespace

TEST(PolyLine, Rectangle) {
    CCSPolyLine2D r = Rectangle(0, 0, 10, 5);
    EXPECT_EQ(r.GetCount(), 4);
    EXPECT_DOUBLE_EQ(r.GetArea(), 50);
    EXPECT_TRUE(r.IsClosed());
    EXPECT_EQ(r.ContainsPoint(CCSPoint2D(5, 2)), 1);
    EXPECT_EQ(r.ContainsPoint(CCSPoint2D(11, 2)), 0);
    EXPECT_TRUE(r.IsPointOn(CCSPoint2D(10, 2)));
    // A point on the edge is on the outline but not contained in it. A caller that wants the edge
    // included has to ask both questions.
    EXPECT_EQ(r.ContainsPoint(CCSPoint2D(10, 2)), 0);
    // Indexes start at 0 with the bottom edge, so 1 is the right edge and 2 the top.
    EXPECT_EQ(r.GetSegment(1).GetStartPoint().x, 10);
    EXPECT_EQ(r.GetSegment(2).GetEndPoint().y, 5);
    const CCSExtent2D e = r.GetExtents();
    EXPECT_EQ(e.xmax, 10);
    EXPECT_EQ(e.ymax, 5);
}

TEST(PolyLine, PointOnDistance) {
    const CCSPolyLine2D r = Rectangle(0, 0, 10, 5);
    EXPECT_TRUE(r.IsPointOn(CCSPoint2D(5, 5.0005)));
    EXPECT_FALSE(r.IsPointOn(CCSPoint2D(5, 5.002)));
    double position = 0;
    const CCSPoint2D q = r.FindClosestPoint(CCSPoint2D(10.5, 2.5), position);
    EXPECT_DOUBLE_EQ(q.x, 10);
    // The position is the segment index plus the fraction along that segment: 1.5 is halfway up
    // the right edge, at y = 2.5.
    EXPECT_DOUBLE_EQ(position, 1.5);
}

// The ray runs from the point to the far point (xmin - 999, ymin - 99), here
// (-999, -99). Rays exactly through a corner, where two edges meet, count
// that corner once when the outline crosses there and not at all when it only
// touches it.
TEST(PolyLine, RayThroughVertex) {
    const CCSPolyLine2D r = Rectangle(0, 0, 10, 5);
    struct Case {
        CCSPoint2D p;
        int inside;
    };
    // Each start is a corner plus 0.01 times the step from the far point to that corner, which
    // puts the corner exactly on the ray. For (0, 0) the step is (999, 99), giving (9.99, 0.99);
    // for (10, 5) it is (1009, 104).
    const Case cases[] = {
        // From inside out through the corner (0, 0).
        {{9.99, 0.99}, 1},
        // From outside in through the corner (10, 5), out through the left edge.
        {{10 + 0.01 * 1009, 5 + 0.01 * 104}, 0},
        // Grazing the corners (10, 0) and (0, 5) from outside.
        {{10 + 0.01 * 1009, 0.01 * 99}, 0},
        {{0.01 * 999, 5 + 0.01 * 104}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.ContainsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(PolyLine, FullCircle) {
    CCSPolyLine2D c(std::make_unique<CCSArc2D>(CCSPoint2D(0, 0), 1));
    // Outlines built from segments get their extents refreshed here before corners, widths or
    // containment are asked for.
    c.RecalcExtents();
    EXPECT_TRUE(c.IsClosed());
    EXPECT_NEAR(c.GetArea(), M_PI, 1e-12);
    EXPECT_EQ(c.ContainsPoint(CCSPoint2D(0.2, 0.1)), 1);
    EXPECT_EQ(c.ContainsPoint(CCSPoint2D(2, 0.1)), 0);
    EXPECT_DOUBLE_EQ(c.GetMinCorner().x, -1);
    EXPECT_DOUBLE_EQ(c.GetWidth(), 2);
}

TEST(PolyLine, SlotWithArcEnds) {
    // A slot: two lines and two half circles, counter-clockwise.
    CCSPolyLine2D s;
    s.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(0, 0), CCSPoint2D(10, 0)));
    // Starts at 270 degrees, the point (10, 0), and sweeps 180 to (10, 2), so it joins both lines.
    // The other arc goes from (0, 2) back to (0, 0) and closes the slot.
    s.AddSegment(std::make_unique<CCSArc2D>(CCSPoint2D(10, 1), 1, 270, 180));
    s.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(10, 2), CCSPoint2D(0, 2)));
    s.AddSegment(std::make_unique<CCSArc2D>(CCSPoint2D(0, 1), 1, 90, 180));
    s.RecalcExtents();
    EXPECT_TRUE(s.IsClosed());
    // The rectangle between the arcs gives 10 * 2, and the two half circles make one full circle
    // of radius 1.
    EXPECT_NEAR(s.GetArea(), 20 + M_PI, 1e-9);
    EXPECT_NEAR(s.GetMinCorner().x, -1, 1e-12);
    EXPECT_NEAR(s.GetWidth(), 12, 1e-12);
    EXPECT_EQ(s.ContainsPoint(CCSPoint2D(10.5, 1)), 1);
    // Inside the extents but beyond the rounded end: the distance to the centre (10, 1) is about
    // 1.27.
    EXPECT_EQ(s.ContainsPoint(CCSPoint2D(10.9, 0.1)), 0);
    std::vector<CCSPoint2D> points;
    const CCSLine2D cut(CCSPoint2D(-5, 1), CCSPoint2D(15, 1));
    EXPECT_EQ(s.CountIntersections(cut, points), 2);
    ASSERT_EQ(points.size(), 2u);
    // The points come in the order of the outline's segments, not along the cut: the cut runs left
    // to right, yet the right arc, segment 1, is reported before the left arc, segment 3.
    EXPECT_NEAR(points[0].x, 11, 1e-9);
    EXPECT_NEAR(points[1].x, -1, 1e-9);
}

TEST(PolyLine, OpenOutline) {
    CCSPolyLine2D p(std::make_unique<CCSLine2D>(CCSPoint2D(0, 0), CCSPoint2D(1, 0)));
    p.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(1, 0), CCSPoint2D(1, 1)));
    EXPECT_FALSE(p.IsClosed());
    // An outline that is not closed reports an area of 0 and does not throw, unlike the empty
    // outline below.
    EXPECT_EQ(p.GetArea(), 0);
}

TEST(PolyLine, EmptyOutlineAndBadIndex) {
    CCSPolyLine2D p;
    // Without segments, closure, area and segment access throw, while the two point queries simply
    // answer no.
    EXPECT_THROW(p.IsClosed(), std::invalid_argument);
    EXPECT_THROW(p.GetArea(), std::invalid_argument);
    EXPECT_THROW(p.GetSegment(0), std::invalid_argument);
    EXPECT_FALSE(p.IsPointOn(CCSPoint2D()));
    EXPECT_EQ(p.ContainsPoint(CCSPoint2D()), 0);
    const CCSPolyLine2D r = Rectangle(0, 0, 1, 1);
    EXPECT_THROW(r.GetSegment(4), std::invalid_argument);
    EXPECT_THROW(r.GetSegment(-1), std::invalid_argument);
}

TEST(PolyLine, RotateMirrorScale) {
    CCSPolyLine2D r = Rectangle(0, 0, 10, 5);
    r.RotateMove(90, 0, 0);
    // A quarter turn maps (x, y) to (-y, x), so x now runs from -5 to 0. The extents follow the
    // edit without a call to RecalcExtents.
    EXPECT_NEAR(r.GetMinCorner().x, -5, 1e-12);
    EXPECT_NEAR(r.GetMinCorner().y, 0, 1e-12);
    EXPECT_NEAR(r.GetArea(), 50, 1e-9);

    CCSPolyLine2D m = Rectangle(1, 1, 3, 2);
    m.Mirror(true);
    EXPECT_NEAR(m.GetMinCorner().y, -2, 1e-12);
    // Mirroring reverses the direction of travel, so the area of 2 * 1 changes sign.
    EXPECT_NEAR(m.GetArea(), -2, 1e-12);

    CCSPolyLine2D s = Rectangle(1, 1, 3, 2);
    s.Scale(CCSPoint2D(1, 1), 2);
    // The corner is the centre of scaling and stays put. The width doubles to 4 and the stored
    // area grows by the factor squared, from 2 to 8.
    EXPECT_NEAR(s.GetMinCorner().x, 1, 1e-12);
    EXPECT_NEAR(s.GetWidth(), 4, 1e-12);
    EXPECT_NEAR(s.GetStoredArea(), 8, 1e-12);
    // A factor this close to 1 changes nothing; applied, it would give a width of 4.000004, well
    // outside the tolerance.
    s.Scale(CCSPoint2D(0, 0), 1 + 1e-06);
    EXPECT_NEAR(s.GetWidth(), 4, 1e-12);

    // An arc turns with its centre and its start angle.
    CCSPolyLine2D a(std::make_unique<CCSArc2D>(CCSPoint2D(1, 0), 1, 0, 90));
    a.RotateMove(90, 0, 0);
    const auto& arc = static_cast<const CCSArc2D&>(a.GetFirstSegment());
    EXPECT_NEAR(arc.GetCentre().y, 1, 1e-12);
    EXPECT_NEAR(arc.GetStartAngle(), 90, 1e-12);
}

TEST(PolyLine, CloneMeasuresTheSame) {
    CCSPolyLine2D s;
    s.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(0, 0), CCSPoint2D(2, 0)));
    s.AddSegment(std::make_unique<CCSArc2D>(CCSPoint2D(1, 0), 1, 0, 180));
    s.RecalcExtents();
    s.GetArea();
    const auto c = s.Clone();
    ASSERT_EQ(c->GetCount(), 2);
    // The copy keeps the concrete segment types, and the address check at the end shows that it
    // has segment objects of its own.
    EXPECT_EQ(c->GetSegment(1).GetType(), kSegmentArc);
    EXPECT_EQ(c->GetMinCorner().x, s.GetMinCorner().x);
    EXPECT_EQ(c->GetHeight(), s.GetHeight());
    EXPECT_EQ(c->GetStoredArea(), s.GetStoredArea());
    EXPECT_NE(&c->GetSegment(0), &s.GetSegment(0));
}

TEST(PolyLine, StoreAndLoadRectangle) {
    const CCSPolyLine2D r = Rectangle(0, 0, 10, 5);
    CArchiveWriter w;
    ASSERT_TRUE(r.StoreSegments(w));
    // Count, then four times type 1 and the ends.
    std::vector<std::uint8_t> expected = {4, 0};
    // With a two-byte count and, per line, a two-byte type and four doubles, the record takes 2 +
    // 4 * 34 = 138 bytes. Shared corners are written twice.
    const double ends[4][4] = {{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}};
    for (const auto& e : ends) {
        expected.push_back(1);
        expected.push_back(0);
        for (double v : e)
            AppendDouble(expected, v);
    }
    EXPECT_EQ(w.Bytes(), expected);

    CArchiveReader rd(w.Bytes());
    CCSPolyLine2D back;
    ASSERT_TRUE(back.LoadSegments(rd));
    EXPECT_TRUE(rd.AtEnd());
    EXPECT_EQ(back.GetCount(), 4);
    // Extents and area are not in the stored bytes, so loading has to work them out from the
    // segments.
    EXPECT_EQ(back.GetExtents().xmax, 10);
    EXPECT_EQ(back.GetExtents().ymax, 5);
    EXPECT_EQ(back.GetStoredArea(), 50);
}

TEST(PolyLine, StoreAndLoadArc) {
    CCSPolyLine2D c(std::make_unique<CCSArc2D>(CCSPoint2D(1, 2), 3, 45, -90));
    CArchiveWriter w;
    ASSERT_TRUE(c.Serialize(w));
    // Count 1 and type 2, then centre x and y, radius, start angle and sweep. The sweep keeps its
    // sign, which carries the clockwise direction.
    std::vector<std::uint8_t> expected = {1, 0, 2, 0};
    for (double v : {1.0, 2.0, 3.0, 45.0, -90.0})
        AppendDouble(expected, v);
    EXPECT_EQ(w.Bytes(), expected);
    CArchiveReader rd(w.Bytes());
    CCSPolyLine2D back;
    ASSERT_TRUE(back.Serialize(rd));
    const auto& arc = static_cast<const CCSArc2D&>(back.GetFirstSegment());
    EXPECT_EQ(arc.GetSweepAngle(), -90);
    EXPECT_EQ(arc.GetRadius(), 3);
}

TEST(PolyLine, RefusesBadStoredData) {
    // A valid record of one line, from which each bad variant differs in one respect.
    std::vector<std::uint8_t> line = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i)
        AppendDouble(line, i);
    std::vector<std::uint8_t> unknownType = line;
    // Byte 2 is the low byte of the first segment's type, after the two-byte count.
    unknownType[2] = 3;
    std::vector<std::uint8_t> truncated(line.begin(), line.end() - 1);
    std::vector<std::uint8_t> hugeCount = line;
    // Announces 65535 segments while the data holds one, so reading must stop at the end of the
    // data.
    hugeCount[0] = 0xFF;
    hugeCount[1] = 0xFF;
    const std::vector<std::uint8_t>* cases[] = {&unknownType, &truncated, &hugeCount};
    for (const auto* bytes : cases) {
        // Starts from a filled outline so that a load which cleared or partly replaced it before
        // failing would show up.
        CCSPolyLine2D p = Rectangle(0, 0, 1, 1);
        CArchiveReader rd(*bytes);
        EXPECT_FALSE(p.LoadSegments(rd));
        EXPECT_TRUE(rd.Failed());
        // The outline keeps what it had.
        EXPECT_EQ(p.GetCount(), 4);
        EXPECT_EQ(p.GetStoredArea(), 1);
    }
}

TEST(PolyLine, RefusesToStoreMoreSegmentsThanTheCountHolds) {
    CCSPolyLine2D p;
    // Fills the outline to exactly the largest count the two-byte field can express, which must
    // still be stored.
    for (std::size_t i = 0; i < CCSPolyLine2D::kMaxStoredSegments; ++i) {
        const auto x = static_cast<double>(i);
        p.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(x, 0), CCSPoint2D(x + 1, 0)));
    }
    CArchiveWriter fits;
    EXPECT_TRUE(p.StoreSegments(fits));
    EXPECT_EQ(fits.Bytes()[0], 0xFF);
    EXPECT_EQ(fits.Bytes()[1], 0xFF);
    p.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(0, 1), CCSPoint2D(1, 1)));
    CArchiveWriter tooMany;
    EXPECT_FALSE(p.StoreSegments(tooMany));
    // The count is checked before anything is written. A count of 65536 would wrap to 0 in two
    // bytes and make the record unreadable as written.
    EXPECT_TRUE(tooMany.Bytes().empty());
}

TEST(PolygonArea, SignedByOrientation) {
    const CCSPoint2D ccw[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    const CCSPoint2D cw[] = {{0, 0}, {0, 3}, {4, 3}, {4, 0}};
    double area = -1;
    EXPECT_TRUE(GetPolygonArea(ccw, 4, area));
    EXPECT_DOUBLE_EQ(area, 12);
    EXPECT_TRUE(GetPolygonArea(cw, 4, area));
    EXPECT_DOUBLE_EQ(area, -12);
    // Fewer than three points fail, and the area is reset to 0 instead of keeping the -12 from the
    // call before.
    EXPECT_FALSE(GetPolygonArea(ccw, 2, area));
    EXPECT_EQ(area, 0);
}

TEST(PointRotation, Turns) {
    const CCSPoint2D p = RotatePoint(CCSPoint2D(1, 0), 90);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    CCSPoint2D q(1, 0);
    RotateMovePoint(q, 180, 2, 3);
    // The turn comes first, then the move: (1, 0) becomes (-1, 0), and adding (2, 3) gives (1, 3).
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.y, 3, 1e-12);
    CCSPoint2D r(1, 2);
    // With true the point is turned to (-2, 1) before the offset; with false only the offset
    // applies. In both cases the 5 is added to the x offset, making 15.
    OffsetPointRot90(r, 10, 20, 5, true);
    EXPECT_NEAR(r.x, -2 + 15, 1e-12);
    EXPECT_NEAR(r.y, 1 + 20, 1e-12);
    CCSPoint2D s(1, 2);
    OffsetPointRot90(s, 10, 20, 5, false);
    EXPECT_DOUBLE_EQ(s.x, 16);
    EXPECT_DOUBLE_EQ(s.y, 22);
}

TEST(Trans2D, SerializeAndShortRecord) {
    CTrans2D t;
    EXPECT_EQ(t.value, 0);
    EXPECT_EQ(t.first, 0.0);
    t.value = -2;
    t.first = 1.5;
    t.second = -0.25;
    CArchiveWriter w;
    t.Serialize(w);
    // The value is a four-byte signed integer, low byte first, followed by the two doubles: 20
    // bytes in all.
    std::vector<std::uint8_t> expected = {0xFE, 0xFF, 0xFF, 0xFF};
    AppendDouble(expected, 1.5);
    AppendDouble(expected, -0.25);
    EXPECT_EQ(w.Bytes(), expected);
    CTrans2D back;
    CArchiveReader rd(w.Bytes());
    back.Serialize(rd);
    EXPECT_EQ(back.value, -2);
    EXPECT_EQ(back.second, -0.25);
    CTrans2D kept;
    kept.value = 7;
    // Ten bytes hold the whole integer but only part of the first double. The value still stays 7,
    // so a short record must not be applied field by field.
    CArchiveReader shortRd(w.Bytes().data(), 10);
    kept.Serialize(shortRd);
    EXPECT_TRUE(shortRd.Failed());
    EXPECT_EQ(kept.value, 7);
}

namespace {

// Points beyond the unit circle's tangent points seen from the target, on the
// tangent lines: a ray from one of them to the target only grazes the circle.
std::vector<CCSPoint2D> GrazingPoints(const CCSPoint2D& target, double angleFrom, double angleTo) {
    // The tangent points q satisfy q . target = 1.
    const double base = std::atan2(target.y, target.x);
    // Tangent points lie at this angle on either side of the target's direction, since the cosine
    // between them is 1 / distance. The target must be outside the circle, or acos has no real
    // result.
    const double spread = std::acos(1.0 / std::hypot(target.x, target.y));
    std::vector<CCSPoint2D> points;
    for (double angle : {base + spread, base - spread}) {
        // Brings the angle into 0 to 360 for the range test; the added 720 keeps the argument of
        // fmod positive for the negative angles atan2 can lead to.
        const double degrees = std::fmod(angle * 180.0 / M_PI + 720.0, 360.0);
        if (degrees < angleFrom || degrees > angleTo)
            continue;
        const CCSPoint2D q(std::cos(angle), std::sin(angle));
        const double length = std::hypot(q.x - target.x, q.y - target.y);
        // Steps on from the tangent point, away from the target, so the ray back to the target
        // passes through the tangent point.
        for (double beyond : {0.5, 3.0})
            points.emplace_back(q.x + beyond * (q.x - target.x) / length,
                                q.y + beyond * (q.y - target.y) / length);
    }
    return points;
}

} // namespace

TEST(PolyLine, RayTouchingAnArcIsNoCrossing) {
    // The ray runs from the point towards (xmin - 999, ymin - 99).
    const CCSPoint2D target(-1000, -100);
    // Both outlines in this test have their minimum corner at (-1, -1), which gives the target
    // (-1000, -100).
    CCSPolyLine2D circle(std::make_unique<CCSArc2D>(CCSPoint2D(0, 0), 1));
    circle.RecalcExtents();
    const std::vector<CCSPoint2D> outside = GrazingPoints(target, 0, 360);
    ASSERT_EQ(outside.size(), 4u);
    for (const CCSPoint2D& p : outside)
        EXPECT_EQ(circle.ContainsPoint(p), 0) << p.x << "," << p.y;
    EXPECT_EQ(circle.ContainsPoint(CCSPoint2D(0.3, 0.9)), 1);

    // The left half circle closed by its diameter, grazed by its arc.
    CCSPolyLine2D half;
    // Runs from (0, 1) through (-1, 0) to (0, -1), and the line then returns to (0, 1).
    half.AddSegment(std::make_unique<CCSArc2D>(CCSPoint2D(0, 0), 1, 90, 180));
    half.AddSegment(std::make_unique<CCSLine2D>(CCSPoint2D(0, -1), CCSPoint2D(0, 1)));
    half.RecalcExtents();
    // The tangent points lie near 95.8 and 275.7 degrees. Only the first is on this half circle,
    // so two of the four points remain.
    const std::vector<CCSPoint2D> beside = GrazingPoints(target, 90, 270);
    ASSERT_EQ(beside.size(), 2u);
    for (const CCSPoint2D& p : beside)
        EXPECT_EQ(half.ContainsPoint(p), 0) << p.x << "," << p.y;
    EXPECT_EQ(half.ContainsPoint(CCSPoint2D(-0.5, 0.2)), 1);
}
