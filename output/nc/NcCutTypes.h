#pragma once

#include "output/layout/PlacedPartTree.h"

#include <vector>

// The plain cut data of one plate, copied out of the job model so that the cut
// order and the program text can be worked out (and tested) on their own.

// The diameters of one part entry, in millimetres.
struct CNcPartEntry {
    double outerDiameter = 0.0;
    double innerDiameter = 0.0;
};

// One placed part with the parts in its hole: the same tree the DXF export reads.
using CNcPlacedPart = CPlacedPart;

// One layout of the result as the programs need it.
struct CNcLayout {
    bool accepted = true;
    std::vector<CNcPlacedPart> parts;
};
