/*
 * Derives a contour's length and start point from its circle, with angles in degrees.
 */
#include "output/nc/CNcContour.h"

#include "foundation/numeric/Angles.h"

#include <cmath>

double CNcContour::GetLength() const {
    // Radius 10 gives about 62.83 in either direction.
    return std::fabs(sweep * kPi * radius / 180.0);
}

double CNcContour::GetStartX() const {
    return centreX + radius * std::cos(DegToRad(startAngle));
}

double CNcContour::GetStartY() const {
    return centreY + radius * std::sin(DegToRad(startAngle));
}
