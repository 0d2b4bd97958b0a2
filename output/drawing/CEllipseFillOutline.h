#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

// The outline that Qt's raster engine fills for an antialiased ellipse of one
// size, known ahead for every position of it (see EllipseCurves.h). The
// engine flattens the ellipse's four curves where the painter has them (to
// within a quarter of a pixel), moves the points to the device and rounds
// them to 1/64 pixel; the polygon of those rounded points, filled as a
// polygon, is scan-converted to the very same pixels, without flattening
// anything. Where a test or a rounding comes too close to call, the size is
// left to the engine (IsKnown is false), or that position (PointsAt answers
// false).
class CEllipseFillOutline {
public:
    explicit CEllipseFillOutline(const QSizeF& size);

    const QSizeF& Size() const { return m_size; }
    bool IsKnown() const { return !m_offsets.empty(); }
    std::size_t PointCount() const { return m_offsets.size(); }

    // The engine's outline of the ellipse in the box at `topLeft` (painter
    // coordinates), with `shift` the painter's translation to the device
    // (whole pixels), in painter coordinates again, ready for drawPolygon.
    // False where a point cannot be told for certain.
    bool PointsAt(const QPointF& topLeft, const QPointF& shift, std::vector<QPointF>& points) const;

private:
    QSizeF m_size;
    // The flattened points from the box's top-left corner, in 1/64 pixels.
    std::vector<QPointF> m_offsets;
};
