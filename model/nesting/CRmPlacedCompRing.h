#pragma once

class CRmCompositeRing;

// One composite ring placed in a plate or a hole. The composite is not owned:
// the job lowers its count through this reference when a placement is used.
class CRmPlacedCompRing {
public:
    CRmPlacedCompRing(double x_, double y_, CRmCompositeRing* composite_)
        : x(x_), y(y_), composite(composite_) {}

    double x;
    double y;
    CRmCompositeRing* composite;
};
