/*
 * Copies the rings placed on a layout into plain CPlacedPart trees, in the model's order.
 */
#include "output/layout/PlacedPartTree.h"

#include "model/CLayout.h"
#include "model/CPatternRing.h"

CPlacedPart PlacedPartTree(const CPatternRing& ring) {
    CPlacedPart part;
    part.x = ring.GetX();
    part.y = ring.GetY();
    part.partIndex = ring.GetPartIndex();
    // The recursion ends at a ring with nothing nested; coordinates are copied unchanged at each
    // depth.
    for (const auto& inner : ring.GetNested())
        part.nested.push_back(PlacedPartTree(*inner));
    return part;
}

std::vector<CPlacedPart> PlacedPartTrees(const CLayout& layout) {
    std::vector<CPlacedPart> parts;
    for (const auto& ring : layout.GetPlacedParts())
        parts.push_back(PlacedPartTree(*ring));
    return parts;
}
