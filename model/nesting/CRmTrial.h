#pragma once

#include "model/nesting/CRmPlacedCompRing.h"

#include <memory>
#include <vector>

class CRmStock;

// The composite rings one trial placed on a plate, in placing order, centres
// in plate coordinates.
struct CRmTrial {
    std::vector<std::unique_ptr<CRmPlacedCompRing>> placed;
    CRmStock* plate = nullptr;
};
