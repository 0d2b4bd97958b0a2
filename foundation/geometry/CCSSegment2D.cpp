/*
 * Supplies the defaults a segment falls back on, with tangents taken from the chord and end tests
 * from the subclass's parameter, and turns a stored type number into a default segment.
 */
#include "foundation/geometry/CCSSegment2D.h"

#include "foundation/geometry/CCSArc2D.h"
#include "foundation/geometry/CCSLine2D.h"

CCSVector3D CCSSegment2D::GetTangentAtPoint(const CCSPoint2D&) const {
    return GetChordVector();
}

CCSVector3D CCSSegment2D::GetEndTangent(bool) const {
    return GetChordVector();
}

// Strict comparison without tolerance: a point at parameter exactly 1 is not beyond the end.
bool CCSSegment2D::IsBeyondEnd(const CCSPoint2D& p) const {
    return GetParameter(p) > 1.0;
}

bool CCSSegment2D::IsBeforeStart(const CCSPoint2D& p) const {
    return GetParameter(p) < 0.0;
}

CCSVector3D CCSSegment2D::GetChordVector() const {
    return CCSVector3D(GetStartPoint(), GetEndPoint());
}

std::unique_ptr<CCSSegment2D> CreateSegment(int type) {
    if (type == kSegmentLine)
        return std::make_unique<CCSLine2D>();
    if (type == kSegmentArc)
        return std::make_unique<CCSArc2D>();
    return nullptr;
}

void DeleteSegmentArray(CSegmentArray& segments) {
    segments.clear();
}
