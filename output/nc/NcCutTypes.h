#pragma once

#include <vector>

// The plain cut data of one plate, copied out of the job model so that the cut
// order and the program text can be worked out (and tested) on their own.

// The diameters of one part entry, in millimetres.
struct CNcPartEntry {
    double outerDiameter = 0.0;
    double innerDiameter = 0.0;
};

// One placed part: its centre relative to the corner of the plate's usable
// area, the index of its part entry (-1 for none) and the parts in its hole.
struct CNcPlacedPart {
    double x = 0.0;
    double y = 0.0;
    int partIndex = -1;
    std::vector<CNcPlacedPart> nested;
};

// One layout of the result as the programs need it.
struct CNcLayout {
    bool accepted = true;
    std::vector<CNcPlacedPart> parts;
};
