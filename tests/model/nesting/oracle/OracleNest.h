#pragma once

// A straightforward implementation of the nesting engine, kept as the
// reference the engine is compared with: every candidate recomputed from every
// pair of placed circles and tested against every circle, the loops and the
// tree built exactly as described, nothing cached. Slow (cubic in the circles
// of a plate) and meant for small jobs only.

#include "model/nesting/CNestParams.h"
#include "model/nesting/CRmCompositeRing.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmStock.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace oracle {

struct Placed {
    double x;
    double y;
    CRmCompositeRing* composite;
};

// One trial on a plate with the given composites (their counts untouched).
std::vector<Placed> PlaceCircles(const CRmStock& plate,
                                 const std::vector<std::unique_ptr<CRmCompositeRing>>& all,
                                 bool fillByColumns);

struct Node {
    double x;
    double y;
    const CRmPart* part;
    std::vector<Node> children;
};

struct Layout {
    const CRmStock* plate;
    std::int32_t repeat;
    std::vector<Node> roots;
};

struct Result {
    std::vector<std::unique_ptr<CRmPpRing>> sizes;
    std::vector<std::unique_ptr<CRmCompositeRing>> composites;
    std::vector<Layout> layouts;
};

// The whole run on the given plates (their remaining counts go down).
Result Nest(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts, const CNestParams& params);

} // namespace oracle
