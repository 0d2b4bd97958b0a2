/*
 * Sums the cross products of neighbouring vertices and halves the z component, as in the shoelace
 * formula.
 */
#include "foundation/geometry/PolygonArea.h"

#include "foundation/geometry/CCSVector3D.h"

bool GetPolygonArea(const CCSPoint2D* vertices, std::size_t count, double& area) {
    area = 0.0;
    if (count < 3)
        return false;
    CCSVector3D sum;
    for (std::size_t j = 0; j < count; ++j) {
        const CCSPoint2D& p = vertices[j];
        // The modulo joins the last vertex to the first, so callers need not repeat it.
        const CCSPoint2D& q = vertices[(j + 1) % count];
        CCSVector3D cross;
        CrossProduct(cross, CCSVector3D(p.x, p.y), CCSVector3D(q.x, q.y));
        sum.Add(cross);
    }
    area = sum.z / 2.0;
    return true;
}
