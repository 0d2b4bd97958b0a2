#pragma once

#include <cstdint>

class CRmCompositeRing;

// One circle type of a placement trial: copies are counted down here, never on
// the composite itself.
struct CCisCirc {
    double radius;
    std::int32_t remaining;
    CRmCompositeRing* composite;
};
