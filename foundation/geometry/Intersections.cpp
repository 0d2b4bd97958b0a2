/*
 * Finds where lines, arcs and circles meet. Segments are first treated as their unbounded lines or
 * whole circles, and a point found there is kept only if it lies on both pieces; arcs of one
 * circle are compared by their angles instead. IntersectSegments chooses the routine from the
 * segment types. Points go into the caller's array with a count beside them, while the codes of
 * the circle and arc routines tell the kind of contact. Coincident pieces can have a code but a
 * count of 0.
 */
#include "foundation/geometry/Intersections.h"

#include "foundation/geometry/AngleRange.h"
#include "foundation/numeric/Angles.h"
#include "foundation/numeric/Tolerance.h"

#include <cmath>

namespace {

// Below this squared length a cross product of unit vectors counts as zero.
constexpr double kParallelSq = 2e-08;

CCSPoint2D Along(const CCSPoint2D& p, double t, const CCSVector3D& d) {
    return CCSPoint2D(p.x + t * d.x, p.y + t * d.y);
}

// Parallel lines: distinct ones do not meet; on one carrier the meeting point
// depends on how the base points and the directions lie.
int IntersectParallel(const CCSIntLine& a, const CCSIntLine& b, CCSPoint2D& out) {
    const CCSPoint2D& p1 = a.GetBasePoint();
    const CCSPoint2D& p2 = b.GetBasePoint();
    const CCSVector3D& d1 = a.GetDirection();
    const CCSVector3D& d2 = b.GetDirection();
    CCSVector3D r;
    // With equal base points r is the zero vector, so the cross product below is zero too and the
    // lines count as lying on one carrier.
    NormalizeVector(r, CCSVector3D(p1, p2));
    CCSVector3D c;
    CrossProduct(c, d1, r);
    if (c.GetLengthSq() >= kParallelSq)
        return 0;
    const bool p2Ahead = GetSideSign(d1, r) == 1;
    if (GetSideSign(d1, d2) == 1) {
        // With equal directions the base point further along is taken: bases (0, 0) and (4, 0),
        // both directed to +x, give (4, 0).
        out = p2Ahead ? p2 : p1;
        return 1;
    }
    if (IsEqual(p1.x, p2.x) && IsEqual(p1.y, p2.y)) {
        out = p1;
        return 1;
    }
    // Opposite directions that lead away from each other do not meet. Facing ones meet halfway:
    // bases (0, 0) and (4, 0) give (2, 0).
    if (!p2Ahead)
        return 0;
    out = CCSPoint2D((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0);
    return 1;
}

// Angles equal modulo 360, so that an arc ending at 360 meets one starting at 0.
bool AreAnglesEqual(double a, double b) {
    const double d = std::fmod(std::fabs(NormalizeAngle(a) - NormalizeAngle(b)), 360.0);
    return d < kTolerance || 360.0 - d < kTolerance;
}

void SetPair(CCSPoint2D out[2], const CCSArc2D& arc) {
    out[0] = arc.GetStartPoint();
    out[1] = arc.GetEndPoint();
}

// Two arcs of one circle, at least one of them partial.
int CompareArcRanges(const CCSArc2D& a1, const CCSArc2D& a2, CCSPoint2D out[2], int& count) {
    count = 0;
    if (a2.IsFullCircle()) {
        SetPair(out, a1);
        count = 2;
        return kIntersectFirstWithin;
    }
    if (a1.IsFullCircle()) {
        SetPair(out, a2);
        count = 2;
        return kIntersectSecondWithin;
    }
    const double s1 = NormalizeAngle(a1.GetStartAngle());
    const double e1 = s1 + a1.GetSweepAngle();
    double s2 = a2.GetStartAngle();
    double e2 = s2 + a2.GetSweepAngle();
    // Arcs of opposite sense get the ends of the second swapped, so that both ranges run the same
    // way. A first arc from 0 to 90 and a second from 60 back to 30 are compared as 0 to 90 and 30
    // to 60, which puts the second within the first.
    if ((a1.GetSweepAngle() < 0.0) != (a2.GetSweepAngle() < 0.0))
        SwapDoubles(s2, e2);
    const bool a = IsDirectionInRange(s1, s2, e2);
    const bool b = IsDirectionInRange(e1, s2, e2);
    const bool c2 = IsDirectionInRange(s2, s1, e1);
    const bool d = IsDirectionInRange(e2, s1, e1);
    const bool e = AreAnglesEqual(s1, e2);
    const bool f = AreAnglesEqual(e1, s2);
    if (a && b && !(c2 && d)) {
        SetPair(out, a1);
        count = 2;
        return kIntersectFirstWithin;
    }
    if (a && b && c2 && d) {
        // All four ends lie in the other range both for equal arcs and for arcs that complete the
        // circle. Only the latter join end to start twice: 0 to 180 and 180 to 360 give the two
        // points at 0 and 180.
        if (!(e && f))
            return kIntersectCoincident;
        SetPair(out, a1);
        count = 2;
        return kIntersectCrossing;
    }
    if (c2 && d) {
        SetPair(out, a2);
        count = 2;
        return kIntersectSecondWithin;
    }
    if (!a && !b && !c2 && !d)
        return kIntersectNone;
    // A partial overlap such as 0 to 90 with 45 to 180 has no shared end and counts as coincident,
    // without points. For 0 to 90 with 90 to 180 only f holds, and the end of the first arc is the
    // single point.
    if (e == f)
        return kIntersectCoincident;
    out[0] = e ? a1.GetStartPoint() : a1.GetEndPoint();
    count = 1;
    return kIntersectEndTouch;
}

} // namespace

int IntersectIntLines(const CCSIntLine& a, const CCSIntLine& b, CCSPoint2D& out) {
    const CCSVector3D& d1 = a.GetDirection();
    const CCSVector3D& d2 = b.GetDirection();
    CCSVector3D c;
    CrossProduct(c, d1, d2);
    // For unit vectors the length of the cross product is the sine of the angle between them, so
    // lines within about 0.008 degrees of each other are handled as parallel.
    if (c.GetLengthSq() < kParallelSq)
        return IntersectParallel(a, b, out);
    const CCSVector3D w(a.GetBasePoint(), b.GetBasePoint());
    CCSVector3D wd2;
    CrossProduct(wd2, w, d2);
    // In the plane both cross products lie along z, so their lengths give the size of t and this
    // gives its sign. From (0, 0) towards (1, 0), against a line through (3, -2) towards (0, 1), t
    // is 3 and the point (3, 0).
    const double s = GetSideSign(wd2, c);
    const double t = s * wd2.GetLength() / c.GetLength();
    out = Along(a.GetBasePoint(), t, d1);
    return 1;
}

bool IntersectLines(const CCSLine2D& a, const CCSLine2D& b, CCSPoint2D& out) {
    const CCSIntLine ca(a.GetStartPoint(), a.GetChordVector());
    const CCSIntLine cb(b.GetStartPoint(), b.GetChordVector());
    CCSPoint2D p;
    // The carriers may meet outside the segments, hence both tests. Overlapping lines of equal
    // direction yield one point: (0, 0)-(10, 0) and (4, 0)-(12, 0) give (4, 0).
    if (IntersectIntLines(ca, cb, p) == 0 || !a.IsPointOn(p) || !b.IsPointOn(p))
        return false;
    out = p;
    return true;
}

bool SolveLineCircle(const CCSPoint2D& s, const CCSVector3D& v, const CCSPoint2D& centre, double radius,
                     int& count, double t[2]) {
    // Solves a*t*t + 2*c*t + b = 0, where t counts in lengths of v. With s = (-10, 0), v = (20, 0)
    // and radius 5 about the origin, a = 400, b = 75, c = -200 and d = 10000, so t is 0.25 and
    // 0.75, which is x = -5 and x = 5.
    const CCSVector3D w(centre, s);
    const double b = w.GetLengthSq() - radius * radius;
    double c = DotProduct(v, w);
    const double a = v.GetLengthSq();
    double d = c * c - a * b;
    // The start lies on the circle and the line touches it there.
    if (std::fabs(b) < 0.01 && std::fabs(c) < 0.01) {
        // Zeroing both leaves the single root t = 0, the start point itself, where rounding could
        // otherwise give no root or two.
        c = 0.0;
        d = 0.0;
    }
    count = 0;
    if (IsZero(d)) {
        t[0] = -c / a;
        count = 1;
    } else if (d > 0.0) {
        t[0] = (-std::sqrt(d) - c) / a;
        t[1] = (std::sqrt(d) - c) / a;
        count = IsEqual(t[0], t[1]) ? 1 : 2;
    }
    return count > 0;
}

int IntersectLineArc(const CCSLine2D& line, const CCSArc2D& arc, CCSPoint2D out[2]) {
    const CCSPoint2D s = line.GetStartPoint();
    const CCSVector3D v = line.GetChordVector();
    int roots = 0;
    double t[2] = {0.0, 0.0};
    SolveLineCircle(s, v, arc.GetCentre(), arc.GetRadius(), roots, t);
    int count = 0;
    for (int i = 0; i < roots; ++i) {
        // v is the whole chord, so 0 to 1 covers exactly the segment.
        if (!IsBetween(t[i], 0.0, 1.0))
            continue;
        const CCSPoint2D p = Along(s, t[i], v);
        if (line.IsPointOn(p) && arc.IsPointOn(p))
            out[count++] = p;
    }
    // A near tangent can give two points that count as one vertex; they are merged so that a touch
    // is reported once.
    if (count == 2 && ArePointsClose(out[0], out[1])) {
        count = 1;
        out[1] = CCSPoint2D();
    }
    return count;
}

int IntersectCircles(const CCSPoint2D& centre1, double radius1, const CCSPoint2D& centre2, double radius2,
                     CCSPoint2D out[2], int& count) {
    const CCSVector3D v(centre1, centre2);
    const double d2 = v.GetLengthSq();
    const double dr = radius1 - radius2;
    const double sr = radius1 + radius2;
    count = 0;
    if (IsZero(d2) && IsZero(dr))
        return kIntersectCoincident;
    // Either one circle lies inside the other without contact, or the two are too far apart.
    if (dr * dr - d2 > kTolerance || d2 - sr * sr > kTolerance)
        return kIntersectNone;
    if (IsZero(d2 - sr * sr)) {
        out[0] = CCSPoint2D(centre1.x + v.x * radius1 / sr, centre1.y + v.y * radius1 / sr);
        count = 1;
        return kIntersectTouching;
    }
    if (IsZero(d2 - dr * dr)) {
        // Contact from inside. dr carries a sign: radii 2 and 5 with centres (0, 0) and (3, 0)
        // give the factor -2/3 and the point (-2, 0), on the side away from the second centre.
        out[0] = CCSPoint2D(centre1.x + v.x * radius1 / dr, centre1.y + v.y * radius1 / dr);
        count = 1;
        return kIntersectTouching;
    }
    // a is the fraction of v at which the common chord crosses it, and h is half that chord, also
    // in lengths of v. Two radii of 5 with centres 6 apart give a = 0.5 and h = 2/3, so the points
    // lie 3 along and 4 to either side, the left one first.
    const double a = ((radius1 * radius1 - radius2 * radius2) / d2 + 1.0) / 2.0;
    const CCSPoint2D q = Along(centre1, a, v);
    const double h = std::sqrt(radius1 * radius1 / d2 - a * a);
    out[0] = CCSPoint2D(q.x + h * -v.y, q.y + h * v.x);
    out[1] = CCSPoint2D(q.x + h * v.y, q.y + h * -v.x);
    count = 2;
    if (out[0].IsEqual(out[1])) {
        count = 1;
        out[1] = CCSPoint2D();
    }
    return kIntersectCrossing;
}

int IntersectArcs(const CCSArc2D& a, const CCSArc2D& b, CCSPoint2D out[2], int& count) {
    CCSPoint2D points[2];
    int found = 0;
    const int code =
        IntersectCircles(a.GetCentre(), a.GetRadius(), b.GetCentre(), b.GetRadius(), points, found);
    count = 0;
    if (code == kIntersectNone)
        return kIntersectNone;
    if (code == kIntersectCoincident) {
        // Two full circles have no ends to report, so the count stays 0.
        if (a.IsFullCircle() && b.IsFullCircle())
            return kIntersectCoincident;
        return CompareArcRanges(a, b, out, count);
    }
    for (int i = 0; i < found; ++i) {
        if (a.IsPointOn(points[i]) && b.IsPointOn(points[i]))
            out[count++] = points[i];
    }
    // The code describes the circles, so crossing may come with a single point when the other one
    // misses an arc; the count tells how many are valid.
    return count == 0 ? kIntersectNone : code;
}

int IntersectSegments(const CCSSegment2D& a, const CCSSegment2D& b, CCSPoint2D out[2], int& count) {
    count = 0;
    const bool aLine = a.GetType() == kSegmentLine;
    const bool bLine = b.GetType() == kSegmentLine;
    if (aLine && bLine) {
        if (IntersectLines(static_cast<const CCSLine2D&>(a), static_cast<const CCSLine2D&>(b), out[0]))
            count = 1;
    } else if (aLine) {
        count = IntersectLineArc(static_cast<const CCSLine2D&>(a), static_cast<const CCSArc2D&>(b), out);
    } else if (bLine) {
        // The line goes first whichever argument it was, so the points come in order along the
        // line.
        count = IntersectLineArc(static_cast<const CCSLine2D&>(b), static_cast<const CCSArc2D&>(a), out);
    } else {
        // The code is dropped here, so arcs that coincide without reported points look the same as
        // arcs that do not meet.
        IntersectArcs(static_cast<const CCSArc2D&>(a), static_cast<const CCSArc2D&>(b), out, count);
    }
    return count;
}
