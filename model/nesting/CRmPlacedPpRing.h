#pragma once

class CRmPpRing;

// One part inside a composite ring, centre in the composite's own frame.
class CRmPlacedPpRing {
public:
    CRmPlacedPpRing(double x_, double y_, const CRmPpRing* part_) : x(x_), y(y_), part(part_) {}

    double x;
    double y;
    const CRmPpRing* part;
};
