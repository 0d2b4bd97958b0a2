/*
 * Represents an arc by centre, radius, start angle and signed sweep, and derives end points,
 * extents and areas from these on request. The sign of the sweep alone records the direction of
 * travel. A parameter t runs from 0 at the start to 1 at the end along that direction:
 * GetParameter maps a point to t and GetPointAt maps t to a point. Finding the closest point and
 * moving an end both build on this mapping.
 */
#include "foundation/geometry/CCSArc2D.h"

#include "foundation/geometry/AngleRange.h"
#include "foundation/geometry/Triangle.h"
#include "foundation/numeric/Angles.h"
#include "foundation/numeric/Archive.h"
#include "foundation/numeric/Tolerance.h"

#include <algorithm>
#include <cmath>

CCSArc2D::CCSArc2D(const CCSPoint2D& centre, double radius)
    : CCSSegment2D(kSegmentArc), m_centre(centre), m_radius(radius), m_start(0.0), m_sweep(360.0) {}

CCSArc2D::CCSArc2D(const CCSPoint2D& centre, double radius, double startAngle, double sweep)
    : CCSSegment2D(kSegmentArc), m_centre(centre), m_radius(radius), m_sweep(sweep) {
    SetStartAngle(startAngle);
}

CCSArc2D::CCSArc2D(const CCSPoint2D& start, const CCSPoint2D& middle, const CCSPoint2D& end)
    : CCSSegment2D(kSegmentArc) {
    // No circle passes through three collinear points, so the fallback is set before a
    // circumcentre is asked for.
    if (!IsTriangleNonDegenerate(start, middle, end)) {
        m_centre = start;
        m_radius = 1.0;
        m_start = 0.0;
        m_sweep = 360.0;
        return;
    }
    GetCircumcentre(start, middle, end, m_centre, m_radius);
    const CCSVector3D vs(m_centre, start);
    const CCSVector3D vm(m_centre, middle);
    const CCSVector3D ve(m_centre, end);
    m_sweep = GetVectorAngle(vs, ve);
    m_start = GetVectorAngle(CCSVector3D(1.0, 0.0, 0.0), vs);
    // The middle point beyond the counter-clockwise sweep lies on the other
    // side: the arc runs clockwise.
    if (GetVectorAngle(vs, vm) > m_sweep)
        m_sweep = m_sweep - 360.0;
}

std::unique_ptr<CCSSegment2D> CCSArc2D::Clone() const {
    return std::make_unique<CCSArc2D>(*this);
}

double CCSArc2D::GetLength() const {
    return std::fabs(m_sweep * kPi * m_radius / 180.0);
}

double CCSArc2D::GetCurvature() const {
    // Signed degrees turned per unit of length: radius 2 and sweep 90 give 90 / 3.1416, about
    // 28.65, and a clockwise arc gives a negative value.
    return m_sweep / GetLength();
}

void CCSArc2D::Move(double dx, double dy) {
    m_centre.Offset(dx, dy);
}

// Scales about the origin, so the centre moves too; the angles stay. Returns 1 when the factor is
// 1 within tolerance and nothing was changed, otherwise 0.
int CCSArc2D::Scale(double factor) {
    if (IsEqual(factor, 1.0))
        return 1;
    m_radius *= factor;
    m_centre.Set(m_centre.x * factor, m_centre.y * factor);
    return 0;
}

bool CCSArc2D::IsPointOn(const CCSPoint2D& p) const {
    if (!IsEqual(GetPointDistance(m_centre, p), m_radius))
        return false;
    const CCSPoint2D start = GetStartPoint();
    const CCSPoint2D end = GetEndPoint();
    // A full circle has no chord to test against. Accepting the ends here also keeps a zero-length
    // toPoint from being normalised below.
    if (IsFullCircle() || ArePointsClose(p, start) || ArePointsClose(p, end))
        return true;
    // The chord splits the circle into this arc and its complement, one on each
    // side: a counter-clockwise arc lies where (start -> p) x chord is not
    // negative, a clockwise one where it is not positive.
    const CCSVector3D chord(start, end);
    const CCSVector3D toPoint(start, p);
    CCSVector3D cross;
    CrossProduct(cross, toPoint, chord);
    // The cross product shrinks with the lengths of both vectors, so on a tiny arc a point on the
    // wrong side could pass as zero. Unit vectors make the value depend on the angle alone.
    if (std::fabs(cross.z) < kTolerance) {
        CCSVector3D unitChord;
        CCSVector3D unitToPoint;
        NormalizeVector(unitChord, chord);
        NormalizeVector(unitToPoint, toPoint);
        CrossProduct(cross, unitToPoint, unitChord);
    }
    return m_sweep > 0.0 ? IsGreaterOrEqual(cross.z, 0.0) : IsLessOrEqual(cross.z, 0.0);
}

void CCSArc2D::Reverse() {
    // Read before the sweep changes sign, because the end angle depends on it. Start 30 with sweep
    // 60 becomes start 90 with sweep -60.
    const double end = GetEndAngle();
    m_sweep = -m_sweep;
    SetStartAngle(end);
}

CCSVector3D CCSArc2D::GetTangentAtPoint(const CCSPoint2D& p) const {
    CCSVector3D radial(m_centre, p);
    CCSVector3D tangent;
    // Turning by 270 degrees is a quarter turn the other way, so the tangent points along the
    // arc's direction of travel.
    RotateVector(tangent, radial, IsClockwise() ? 270.0 : 90.0);
    return tangent;
}

CCSVector3D CCSArc2D::GetEndTangent(bool atStart) const {
    return GetTangentAtPoint(atStart ? GetStartPoint() : GetEndPoint());
}

void CCSArc2D::SetStartPoint(const CCSPoint2D& p) {
    const double turn = IsClockwise() ? -360.0 : 360.0;
    CCSArc2D circle(*this);
    // On the full turn, t is the fraction of a whole circle from the old start to p, in the arc's
    // own direction.
    circle.m_sweep = turn;
    const double t = circle.GetParameter(p);
    const double oldStart = m_start;
    const double oldSweep = m_sweep;
    // A point beyond the arc's end is reached by moving the start backwards. For start 0 and sweep
    // 90, p at 300 degrees gives t = 0.833, start -60 and sweep 150; p at 30 degrees gives start
    // 30 and sweep 60.
    if (std::fabs(oldSweep) / 360.0 <= t)
        m_start = oldStart - (1.0 - t) * turn;
    else
        m_start = oldStart + t * turn;
    m_sweep = oldStart + oldSweep - m_start;
}

void CCSArc2D::SetEndPoint(const CCSPoint2D& p) {
    if (IsPointOn(p)) {
        m_sweep = m_sweep * GetParameter(p);
        return;
    }
    const CCSPoint2D start = GetStartPoint();
    // The arc is rebuilt through the point halfway to p on the old circle, so centre and radius
    // may change. A negative parameter puts that point before the start, and the new arc then runs
    // the other way.
    const CCSPoint2D middle = GetPointAt(GetParameter(p) / 2.0);
    *this = CCSArc2D(start, middle, p);
}

void CCSArc2D::Serialize(CArchiveWriter& ar) const {
    m_centre.Serialize(ar);
    ar.WriteDouble(m_radius);
    ar.WriteDouble(m_start);
    ar.WriteDouble(m_sweep);
}

void CCSArc2D::Serialize(CArchiveReader& ar) {
    m_centre.Serialize(ar);
    m_radius = ar.ReadDouble();
    // Assigned directly rather than through SetStartAngle, so an angle that SetStartPoint left
    // outside 0..360 survives saving and loading.
    m_start = ar.ReadDouble();
    m_sweep = ar.ReadDouble();
}

// Points off the arc are split opposite the arc's middle, so that points near
// the start get small negative parameters and points near the end parameters a
// little above 1.
double CCSArc2D::GetParameter(const CCSPoint2D& p) const {
    const CCSVector3D vs(m_centre, GetStartPoint());
    const CCSVector3D vp(m_centre, p);
    const double w = std::fabs(m_sweep);
    if (IsPointOn(p)) {
        const double a = IsClockwise() ? GetVectorAngle(vp, vs) : GetVectorAngle(vs, vp);
        const double t = a / w;
        // Just before the start the angle is nearly a whole turn.
        return t > 1.1 ? 0.0 : t;
    }
    const double a = GetVectorAngle(vs, vp);
    // For sweep 90 the split lies at 225 degrees from the start: 200 gives 2.22, beyond the end,
    // while 300 gives -60 / 90 = -0.67, before the start.
    if (!IsClockwise())
        return a <= 180.0 + w / 2.0 ? a / w : -(360.0 - a) / w;
    // The angle a is still counter-clockwise, against the arc, so for sweep -90 the split lies at
    // 135: 60 gives -0.67 and 200 gives 160 / 90 = 1.78.
    return a <= 180.0 - w / 2.0 ? -a / w : (360.0 - a) / w;
}

CCSPoint2D CCSArc2D::GetClosestPoint(const CCSPoint2D& p) const {
    // GetParameter puts points off the arc below 0 or above 1 according to the nearer end, so
    // clamping picks that end.
    return GetPointAt(std::clamp(GetParameter(p), 0.0, 1.0));
}

CCSPoint2D CCSArc2D::GetMidPoint() const {
    return GetPointAtAngle(m_start + m_sweep / 2.0);
}

std::unique_ptr<CCSSegment2D> CCSArc2D::CreateSubSegment(double t1, double t2) const {
    if (IsEqual(t1, t2))
        return nullptr;
    // With t2 below t1 the sweep changes sign and the piece runs backwards.
    return std::make_unique<CCSArc2D>(m_centre, m_radius, m_start + m_sweep * t1, m_sweep * (t2 - t1));
}

void CCSArc2D::Trim(double t1, double t2) {
    // Computed before the sweep is shortened, since t1 refers to the old sweep. Trimming start 0,
    // sweep 90 to 0.5..1 gives start 45, sweep 45.
    const double start = m_start + m_sweep * t1;
    m_sweep = m_sweep * (t2 - t1);
    SetStartAngle(start);
}

CCSPoint2D CCSArc2D::GetPointAt(double t) const {
    return GetPointAtAngle(m_start + t * m_sweep);
}

void CCSArc2D::GetExtents(CCSExtent2D& out) const {
    if (IsFullCircle()) {
        out.Set(m_centre.x - m_radius, m_centre.y - m_radius, m_centre.x + m_radius, m_centre.y + m_radius);
        return;
    }
    GetArcExtents(out);
}

void CCSArc2D::Mirror(bool inXAxis) {
    // The start point is derived from the centre, so it has to be taken before the centre is
    // mirrored.
    const CCSPoint2D start = GetStartPoint();
    m_centre.Mirror(inXAxis);
    if (IsFullCircle())
        return;
    CCSPoint2D mirroredStart = start;
    mirroredStart.Mirror(inXAxis);
    CCSVector3D radial;
    NormalizeVector(radial, CCSVector3D(m_centre, mirroredStart));
    double a = RadToDeg(std::acos(radial.x));
    // acos covers only 0..180 degrees; a start below the centre needs the other half of the
    // circle.
    if (mirroredStart.y < m_centre.y)
        a = 360.0 - a;
    SetStartAngle(a);
    m_sweep = -m_sweep;
}

void CCSArc2D::SetStartAngle(double angle) {
    // fmod keeps the sign, so -30 needs a turn added to become 330. Adding 0.0 turns a negative
    // zero, as from -360, into plain zero.
    double a = std::fmod(angle, 360.0) + 0.0;
    if (a < 0.0)
        a += 360.0;
    m_start = a;
}

bool CCSArc2D::IsFullCircle() const {
    return IsEqual(std::fabs(m_sweep), 360.0);
}

CCSPoint2D CCSArc2D::GetPointAtAngle(double angle) const {
    const double a = DegToRad(angle);
    return CCSPoint2D(m_centre.x + m_radius * std::cos(a), m_centre.y + m_radius * std::sin(a));
}

// Every axis direction is tested against the range the arc really sweeps,
// whichever way it turns and wherever its start angle lies.
void CCSArc2D::GetArcExtents(CCSExtent2D& out) const {
    // The ends alone miss any bulge between them: an arc from 60 to 120 degrees reaches its
    // highest point at 90, which lies on neither end.
    out.SetFromPoints(GetStartPoint(), GetEndPoint());
    const double from = m_start;
    const double to = m_start + m_sweep;
    if (IsDirectionInRange(90.0, from, to))
        out.ymax = m_centre.y + m_radius;
    if (IsDirectionInRange(180.0, from, to))
        out.xmin = m_centre.x - m_radius;
    if (IsDirectionInRange(270.0, from, to))
        out.ymin = m_centre.y - m_radius;
    if (IsDirectionInRange(0.0, from, to))
        out.xmax = m_centre.x + m_radius;
}

double CCSArc2D::GetSegmentArea() const {
    if (IsFullCircle())
        return kPi * m_radius * m_radius;
    const double w = std::fabs(m_sweep);
    const double sector = m_radius * m_radius * DegToRad(w) / 2.0;
    const double triangle = GetTriangleArea(m_centre, GetStartPoint(), GetEndPoint());
    // Up to half a turn the triangle is cut from the sector, beyond that it is added. With radius
    // 2, a sweep of 90 gives 3.14 - 2 = 1.14 and one of 270 gives 9.42 + 2 = 11.42.
    const double area = w > 180.0 ? sector + triangle : sector - triangle;
    return IsClockwise() ? -area : area;
}
