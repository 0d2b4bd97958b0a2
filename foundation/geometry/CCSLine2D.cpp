/*
 * Keeps a straight segment as its two end points and derives length, direction, parameter and
 * nearest point from them on each call, so a change to an end leaves nothing to refresh. Positions
 * along it pass through GetPointAt, where 0 is the start and 1 the end.
 */
#include "foundation/geometry/CCSLine2D.h"

#include "foundation/numeric/Archive.h"
#include "foundation/numeric/Tolerance.h"

std::unique_ptr<CCSSegment2D> CCSLine2D::Clone() const {
    return std::make_unique<CCSLine2D>(m_start, m_end);
}

double CCSLine2D::GetLength() const {
    return GetPointDistance(m_start, m_end);
}

void CCSLine2D::Move(double dx, double dy) {
    m_start.Offset(dx, dy);
    m_end.Offset(dx, dy);
}

int CCSLine2D::Scale(double factor) {
    if (IsEqual(factor, 1.0))
        return 1;
    m_start.Set(m_start.x * factor, m_start.y * factor);
    m_end.Set(m_end.x * factor, m_end.y * factor);
    return 0;
}

bool CCSLine2D::IsPointOn(const CCSPoint2D& p) const {
    if (ArePointsClose(p, m_start) || ArePointsClose(p, m_end))
        return true;
    const double length = GetLength();
    const double d1 = GetPointDistance(m_start, p);
    const double d2 = GetPointDistance(m_end, p);
    if (IsZero(d1) || IsZero(d2))
        return true;
    // The sum of distances hardly grows beside the line: a point 0.01 off the middle of a length
    // of 10 adds only about 0.00002. It therefore serves as a coarse filter, and the distance to
    // the closest point decides.
    if (!(d1 > length) && !(d2 > length) && IsEqual(d1 + d2, length))
        return ArePointsClose(GetClosestPoint(p), p);
    return false;
}

void CCSLine2D::Reverse() {
    std::swap(m_start, m_end);
}

void CCSLine2D::Serialize(CArchiveWriter& ar) const {
    m_start.Serialize(ar);
    m_end.Serialize(ar);
}

void CCSLine2D::Serialize(CArchiveReader& ar) {
    m_start.Serialize(ar);
    m_end.Serialize(ar);
}

CCSVector3D CCSLine2D::UnitChord() const {
    CCSVector3D u;
    NormalizeVector(u, GetChordVector());
    return u;
}

double CCSLine2D::GetParameter(const CCSPoint2D& p) const {
    // Not clamped: on a line from (0, 0) to (10, 0) the point (15, 3) gives 1.5.
    return DotProduct(CCSVector3D(m_start, p), UnitChord()) / GetLength();
}

CCSPoint2D CCSLine2D::GetClosestPoint(const CCSPoint2D& p) const {
    const CCSVector3D u = UnitChord();
    // The distance along the line from the start, cut off at both ends below. A line of no length
    // has a zero unit chord, so this is 0 and the start point results.
    const double c = DotProduct(CCSVector3D(m_start, p), u);
    if (c < 0.0)
        return m_start;
    if (c > GetLength())
        return m_end;
    return CCSPoint2D(m_start.x + c * u.x, m_start.y + c * u.y);
}

CCSPoint2D CCSLine2D::GetMidPoint() const {
    return CCSPoint2D((m_start.x + m_end.x) / 2.0, (m_start.y + m_end.y) / 2.0);
}

std::unique_ptr<CCSSegment2D> CCSLine2D::CreateSubSegment(double t1, double t2) const {
    if (IsEqual(t1, t2))
        return nullptr;
    return std::make_unique<CCSLine2D>(GetPointAt(t1), GetPointAt(t2));
}

void CCSLine2D::Trim(double t1, double t2) {
    // Both points are taken before either end changes, because GetPointAt reads both ends.
    const CCSPoint2D p1 = GetPointAt(t1);
    const CCSPoint2D p2 = GetPointAt(t2);
    m_start = p1;
    m_end = p2;
}

CCSPoint2D CCSLine2D::GetPointAt(double t) const {
    return CCSPoint2D(m_start.x + t * (m_end.x - m_start.x), m_start.y + t * (m_end.y - m_start.y));
}

void CCSLine2D::GetExtents(CCSExtent2D& out) const {
    out.SetFromPoints(m_start, m_end);
}

void CCSLine2D::Mirror(bool inXAxis) {
    m_start.Mirror(inXAxis);
    m_end.Mirror(inXAxis);
}
