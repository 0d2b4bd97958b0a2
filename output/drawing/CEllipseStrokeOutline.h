#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

// The lines that Qt's raster engine strokes with a thin (cosmetic) pen for an
// antialiased ellipse of one size, known ahead for every position of it (see
// EllipseCurves.h). The engine halves the ellipse's four curves on the device
// until their control points come near the chord (at most six times), and
// draws each piece as a line between its ends truncated to 1/64 pixel; the
// polyline of those truncated ends is stroked to the very same pixels,
// without halving anything.
class CEllipseStrokeOutline {
public:
    explicit CEllipseStrokeOutline(const QSizeF& size);

    bool IsKnown() const { return !m_offsets.empty(); }
    std::size_t PointCount() const { return m_offsets.size(); }

    // The engine's lines for the ellipse in the box at `topLeft` (painter
    // coordinates), with `shift` the painter's translation to the device
    // (whole pixels), as a polyline in painter coordinates. False where a
    // point cannot be told for certain, where the ellipse's own path would
    // not end on its start to the last bit (its ends would get caps), and
    // where its lines come near the edges of `device` (device pixels), at
    // which the engine cuts lines in floating point.
    bool PointsAt(const QPointF& topLeft, const QPointF& shift, const QRectF& device,
                  std::vector<QPointF>& points) const;

private:
    QSizeF m_size;
    // The ends of the pieces from the box's top-left corner, in 1/64 pixels.
    std::vector<QPointF> m_offsets;
};
