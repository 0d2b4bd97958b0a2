#include "foundation/geometry/CCSPolyLine2D.h"

#include "foundation/geometry/CCSArc2D.h"
#include "foundation/geometry/CCSLine2D.h"
#include "foundation/geometry/Intersections.h"
#include "foundation/geometry/PointRotation.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/numeric/Archive.h"
#include "foundation/numeric/Tolerance.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Closer than this to the outline is on it.
constexpr double kOnOutline = 0.001;
// A ray whose line passes an arc's centre closer to the radius than this only
// touches the arc.
constexpr double kGrazing = 1e-4;
// The smallest stored segment: its type and a line body of four doubles.
constexpr std::size_t kMinStoredSegmentBytes = 2 + 4 * 8;

CCSArc2D* AsArc(CCSSegment2D& s) {
    return s.GetType() == kSegmentArc ? static_cast<CCSArc2D*>(&s) : nullptr;
}

const CCSArc2D* AsArc(const CCSSegment2D& s) {
    return s.GetType() == kSegmentArc ? static_cast<const CCSArc2D*>(&s) : nullptr;
}

// Whether the segment, leaving a point in the direction `away`, lies on the
// positive side of the ray. A direction along the ray is not positive.
bool LeavesOnPositiveSide(const CCSVector3D& ray, const CCSVector3D& away) {
    CCSVector3D cross;
    CrossProduct(cross, ray, away);
    return cross.z > 0.0;
}

// Whether the ray only grazes the arc at the hit: its line passes the centre at
// the radius. The intersection gives such a touch as one point, or as two so
// close that they merge into one, and either way the ray does not get inside.
bool TouchesArc(const CCSVector3D& ray, const CCSSegment2D& s, const CCSPoint2D& hit) {
    const CCSArc2D* arc = AsArc(s);
    if (!arc || ray.GetLength() <= 0.0)
        return false;
    CCSVector3D cross;
    CrossProduct(cross, ray, CCSVector3D(hit, arc->GetCentre()));
    const double distance = std::fabs(cross.z) / ray.GetLength();
    return arc->GetRadius() - distance < kGrazing;
}

// How many times the segment crosses the ray at the hit. A hit at a vertex
// belongs to both segments that meet there; each counts it only when it leaves
// the vertex on the positive side of the ray, so a vertex where the outline
// crosses the ray counts once and one where it only touches counts 0 or 2.
int CrossingsAt(const CCSVector3D& ray, const CCSSegment2D& s, const CCSPoint2D& hit) {
    const bool atStart = ArePointsClose(hit, s.GetStartPoint());
    const bool atEnd = ArePointsClose(hit, s.GetEndPoint());
    if (!atStart && !atEnd)
        return TouchesArc(ray, s, hit) ? 0 : 1;
    int n = 0;
    if (atStart && LeavesOnPositiveSide(ray, s.GetEndTangent(true)))
        ++n;
    if (atEnd) {
        CCSVector3D back;
        NegateVector(back, s.GetEndTangent(false));
        if (LeavesOnPositiveSide(ray, back))
            ++n;
    }
    return n;
}

void RotateMoveSegment(CCSSegment2D& s, double angle, double dx, double dy) {
    if (CCSArc2D* arc = AsArc(s)) {
        CCSPoint2D c = arc->GetCentre();
        RotateMovePoint(c, angle, dx, dy);
        arc->SetCentre(c);
        if (!arc->IsFullCircle())
            arc->SetStartAngle(arc->GetStartAngle() + angle);
        return;
    }
    CCSPoint2D start = s.GetStartPoint();
    CCSPoint2D end = s.GetEndPoint();
    RotateMovePoint(start, angle, dx, dy);
    RotateMovePoint(end, angle, dx, dy);
    s.SetStartPoint(start);
    s.SetEndPoint(end);
}

void GetSegmentRect(const CCSSegment2D& s, CCSExtent2D& out) {
    const CCSArc2D* arc = AsArc(s);
    if (arc && !arc->IsFullCircle())
        arc->GetArcExtents(out);
    else
        s.GetExtents(out);
}

} // namespace

CCSPolyLine2D::CCSPolyLine2D(std::unique_ptr<CCSSegment2D> first) {
    if (first)
        m_segments.push_back(std::move(first));
}

CCSPolyLine2D::CCSPolyLine2D(const CCSExtent2D& rect) {
    const CCSPoint2D a(rect.xmin, rect.ymin);
    const CCSPoint2D b(rect.xmax, rect.ymin);
    const CCSPoint2D c(rect.xmax, rect.ymax);
    const CCSPoint2D d(rect.xmin, rect.ymax);
    m_segments.push_back(std::make_unique<CCSLine2D>(a, b));
    m_segments.push_back(std::make_unique<CCSLine2D>(b, c));
    m_segments.push_back(std::make_unique<CCSLine2D>(c, d));
    m_segments.push_back(std::make_unique<CCSLine2D>(d, a));
    RecalcExtents();
    GetArea();
}

int CCSPolyLine2D::AddSegment(std::unique_ptr<CCSSegment2D> segment) {
    if (segment)
        m_segments.push_back(std::move(segment));
    return GetCount();
}

CCSSegment2D& CCSPolyLine2D::GetSegment(int index) {
    return const_cast<CCSSegment2D&>(std::as_const(*this).GetSegment(index));
}

const CCSSegment2D& CCSPolyLine2D::GetSegment(int index) const {
    if (index < 0 || index >= GetCount())
        throw std::invalid_argument("outline segment index out of range");
    return *m_segments[static_cast<std::size_t>(index)];
}

void CCSPolyLine2D::RecalcExtents() {
    if (m_segments.empty())
        return;
    CCSExtent2D all;
    GetSegmentRect(*m_segments.front(), all);
    for (std::size_t i = 1; i < m_segments.size(); ++i) {
        CCSExtent2D e;
        GetSegmentRect(*m_segments[i], e);
        all.Union(e);
    }
    m_minCorner = CCSPoint2D(all.xmin, all.ymin);
    m_width = all.xmax - all.xmin;
    m_height = all.ymax - all.ymin;
}

CCSExtent2D CCSPolyLine2D::GetExtents() const {
    CCSExtent2D e;
    e.Set(m_minCorner.x, m_minCorner.y, m_minCorner.x + m_width, m_minCorner.y + m_height);
    return e;
}

bool CCSPolyLine2D::IsClosed() const {
    const CCSSegment2D& first = GetFirstSegment();
    if (GetCount() == 1)
        return first.IsClosed();
    return ArePointsClose(first.GetStartPoint(), m_segments.back()->GetEndPoint());
}

CCSPoint2D CCSPolyLine2D::FindClosestPoint(const CCSPoint2D& p, double& position) const {
    CCSPoint2D best = GetFirstSegment().GetClosestPoint(p);
    double bestSq = GetPointDistanceSq(best, p);
    int bestIndex = 0;
    for (int i = 1; i < GetCount(); ++i) {
        const CCSPoint2D q = m_segments[static_cast<std::size_t>(i)]->GetClosestPoint(p);
        const double sq = GetPointDistanceSq(q, p);
        if (sq < bestSq) {
            best = q;
            bestSq = sq;
            bestIndex = i;
        }
    }
    position = bestIndex + m_segments[static_cast<std::size_t>(bestIndex)]->GetParameter(best);
    return best;
}

bool CCSPolyLine2D::IsPointOn(const CCSPoint2D& p) const {
    if (m_segments.empty())
        return false;
    double position = 0.0;
    return GetPointDistance(p, FindClosestPoint(p, position)) < kOnOutline;
}

// An odd number of crossings of the ray from the point to a point beyond the
// lower left corner means inside.
int CCSPolyLine2D::ContainsPoint(const CCSPoint2D& p) const {
    if (!IsPointOn(p) && !m_segments.empty()) {
        const CCSLine2D ray(p, CCSPoint2D(m_minCorner.x - 999.0, m_minCorner.y - 99.0));
        return CountRayCrossings(ray) % 2 == 1 ? 1 : 0;
    }
    return 0;
}

int CCSPolyLine2D::CountRayCrossings(const CCSLine2D& ray) const {
    const CCSVector3D direction = ray.GetChordVector();
    int crossings = 0;
    for (const auto& s : m_segments) {
        CCSPoint2D hits[2];
        int n = 0;
        IntersectSegments(ray, *s, hits, n);
        for (int i = 0; i < n; ++i)
            crossings += CrossingsAt(direction, *s, hits[i]);
    }
    return crossings;
}

int CCSPolyLine2D::CountIntersections(const CCSSegment2D& segment, std::vector<CCSPoint2D>& points) const {
    int total = 0;
    for (const auto& s : m_segments) {
        CCSPoint2D hits[2];
        int n = 0;
        IntersectSegments(segment, *s, hits, n);
        points.insert(points.end(), hits, hits + n);
        total += n;
    }
    return total;
}

double CCSPolyLine2D::GetArea() {
    if (!IsClosed()) {
        m_area = 0.0;
        return m_area;
    }
    std::vector<CCSPoint2D> vertices;
    for (const auto& s : m_segments) {
        // Degenerate pieces and full circles add no vertex.
        if (!ArePointsClose(s->GetStartPoint(), s->GetEndPoint()))
            vertices.push_back(s->GetStartPoint());
    }
    double area = 0.0;
    if (!vertices.empty())
        GetPolygonArea(vertices.data(), vertices.size(), area);
    for (const auto& s : m_segments) {
        if (const CCSArc2D* arc = AsArc(*s))
            area += arc->GetSegmentArea();
    }
    m_area = area;
    return m_area;
}

void CCSPolyLine2D::RotateMove(double angle, double dx, double dy) {
    for (const auto& s : m_segments)
        RotateMoveSegment(*s, angle, dx, dy);
    RecalcExtents();
}

void CCSPolyLine2D::Mirror(bool inXAxis) {
    for (const auto& s : m_segments) {
        if (CCSArc2D* arc = AsArc(*s))
            arc->Mirror(inXAxis);
        else
            static_cast<CCSLine2D&>(*s).Mirror(inXAxis);
    }
    RecalcExtents();
}

void CCSPolyLine2D::Scale(const CCSPoint2D& base, double factor) {
    if (IsEqual(factor, 1.0) || m_segments.empty())
        return;
    RotateMove(0.0, -base.x, -base.y);
    for (const auto& s : m_segments)
        s->Scale(factor);
    RotateMove(0.0, base.x, base.y);
    RecalcExtents();
    GetArea();
}

// The copy keeps the cached extents and area too, so it measures as the
// original does.
std::unique_ptr<CCSPolyLine2D> CCSPolyLine2D::Clone() const {
    auto copy = std::make_unique<CCSPolyLine2D>();
    for (const auto& s : m_segments)
        copy->m_segments.push_back(s->Clone());
    copy->m_minCorner = m_minCorner;
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_area = m_area;
    return copy;
}

bool CCSPolyLine2D::StoreSegments(CArchiveWriter& ar) const {
    if (m_segments.size() > kMaxStoredSegments)
        return false;
    ar.WriteWord(static_cast<std::uint16_t>(m_segments.size()));
    for (const auto& s : m_segments) {
        ar.WriteWord(s->GetType());
        s->Serialize(ar);
    }
    return true;
}

bool CCSPolyLine2D::LoadSegments(CArchiveReader& ar) {
    const std::uint16_t count = ar.ReadWord();
    if (ar.Failed())
        return false;
    if (count > ar.Remaining() / kMinStoredSegmentBytes) {
        ar.Fail();
        return false;
    }
    CSegmentArray loaded;
    loaded.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        // The stored data gives no length to skip a type without a class.
        std::unique_ptr<CCSSegment2D> s = CreateSegment(ar.ReadWord());
        if (!s || ar.Failed()) {
            ar.Fail();
            return false;
        }
        s->Serialize(ar);
        if (ar.Failed())
            return false;
        loaded.push_back(std::move(s));
    }
    for (auto& s : loaded)
        m_segments.push_back(std::move(s));
    if (!m_segments.empty()) {
        RecalcExtents();
        GetArea();
    }
    return true;
}
