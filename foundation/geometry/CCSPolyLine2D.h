#pragma once

#include "foundation/geometry/CCSExtent2D.h"
#include "foundation/geometry/CCSSegment2D.h"

#include <cstddef>
#include <memory>
#include <vector>

class CArchiveReader;
class CArchiveWriter;
class CCSLine2D;

// An outline of line and arc segments joined end to end, which it owns. The
// extents (min corner, width, height) and the area are cached: they change
// only through RecalcExtents and GetArea, which the transformations, the
// rectangle constructor and loading call; after adding segments by hand call
// RecalcExtents before ContainsPoint, which starts its ray from the cached
// min corner.
class CCSPolyLine2D {
public:
    // The stored segment count is 16 bits wide.
    static constexpr std::size_t kMaxStoredSegments = 0xFFFF;

    CCSPolyLine2D() = default;
    explicit CCSPolyLine2D(std::unique_ptr<CCSSegment2D> first);
    // The rectangle as four lines, counter-clockwise from (xmin, ymin).
    explicit CCSPolyLine2D(const CCSExtent2D& rect);
    CCSPolyLine2D(CCSPolyLine2D&&) = default;
    CCSPolyLine2D& operator=(CCSPolyLine2D&&) = default;

    // Takes the segment over; returns the new count.
    int AddSegment(std::unique_ptr<CCSSegment2D> segment);
    int GetCount() const { return static_cast<int>(m_segments.size()); }
    // A position outside 0 .. count - 1 throws std::invalid_argument.
    CCSSegment2D& GetSegment(int index);
    const CCSSegment2D& GetSegment(int index) const;
    CCSSegment2D& GetFirstSegment() { return GetSegment(0); }
    const CCSSegment2D& GetFirstSegment() const { return GetSegment(0); }

    // Without segments the cached extents stay as they are.
    void RecalcExtents();
    CCSExtent2D GetExtents() const;
    const CCSPoint2D& GetMinCorner() const { return m_minCorner; }
    double GetWidth() const { return m_width; }
    double GetHeight() const { return m_height; }
    // The area as last computed by GetArea.
    double GetStoredArea() const { return m_area; }

    // Throws std::invalid_argument without segments.
    bool IsClosed() const;
    // The nearest point of the segments; `position` is the segment's index plus
    // the point's parameter on it. Throws std::invalid_argument without
    // segments.
    CCSPoint2D FindClosestPoint(const CCSPoint2D& p, double& position) const;
    // Less than 0.001 from the outline; false without segments.
    bool IsPointOn(const CCSPoint2D& p) const;
    // 1 inside, 0 outside or on the outline.
    int ContainsPoint(const CCSPoint2D& p) const;
    // The intersections of the segment with every segment of the outline, in
    // outline order: appended to `points`; returns their number.
    int CountIntersections(const CCSSegment2D& segment, std::vector<CCSPoint2D>& points) const;
    // The enclosed area, positive for a counter-clockwise outline; 0 when it is
    // not closed. Stored and returned. Throws std::invalid_argument without
    // segments.
    double GetArea();

    // Turns about the origin by the angle (degrees), then moves.
    void RotateMove(double angle, double dx, double dy);
    // Set: mirror in the x axis (y = -y); clear: in the y axis.
    void Mirror(bool inXAxis);
    // Scales about the base point; a factor of 1 within the general tolerance
    // changes nothing.
    void Scale(const CCSPoint2D& base, double factor);
    std::unique_ptr<CCSPolyLine2D> Clone() const;

    // The count (16 bits), then per segment its type (16 bits) and body. An
    // outline of more than kMaxStoredSegments segments is refused: false and
    // nothing written.
    [[nodiscard]] bool StoreSegments(CArchiveWriter& ar) const;
    // Appends the stored segments. A short buffer, a count the rest cannot hold
    // or an unknown segment type fails the reader and returns false, leaving
    // the outline as it was.
    [[nodiscard]] bool LoadSegments(CArchiveReader& ar);
    [[nodiscard]] bool Serialize(CArchiveWriter& ar) const { return StoreSegments(ar); }
    [[nodiscard]] bool Serialize(CArchiveReader& ar) { return LoadSegments(ar); }

private:
    int CountRayCrossings(const CCSLine2D& ray) const;

    double m_width = 0.0;
    double m_height = 0.0;
    CCSPoint2D m_minCorner;
    double m_area = 0.0;
    CSegmentArray m_segments;
};
