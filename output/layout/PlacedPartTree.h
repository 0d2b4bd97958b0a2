#pragma once

#include <vector>

class CLayout;
class CPatternRing;

// A placed part of a result as the DXF files and the NC programs read it,
// copied out of the job model so that either output can be worked out (and
// tested) on plain data: its centre relative to the corner of the plate's
// usable area, the index of its part entry (-1 for none) and the parts in its
// hole, at every depth.
struct CPlacedPart {
    double x = 0.0;
    double y = 0.0;
    int partIndex = -1;
    std::vector<CPlacedPart> nested;
};

CPlacedPart PlacedPartTree(const CPatternRing& ring);
// The placed parts of one layout, each with the parts in its hole.
std::vector<CPlacedPart> PlacedPartTrees(const CLayout& layout);
