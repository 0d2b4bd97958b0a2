#pragma once

#include <cstdint>
#include <vector>

class CRmPart;

// One part of a pattern before the tree is built: centre in plate
// coordinates, its part record, and the index of the enclosing position (or a
// negative mark for none).
struct CRmPartPos {
    double x;
    double y;
    const CRmPart* part;
    std::int32_t parent;
};

// One part placed on a plate (centre from the corner of the usable area) with
// the parts whose centres lie in its outline as children.
class CRmPattern {
public:
    explicit CRmPattern(const CRmPartPos& pos) : x(pos.x), y(pos.y), part(pos.part) {}

    double x;
    double y;
    const CRmPart* part;
    std::vector<CRmPattern> children;
};
