/*
 * Tells the DXF drawing whether a plate has margins and how often an entry is placed.
 */
#include "output/dxf/DxfLayoutInput.h"

#include "foundation/numeric/Tolerance.h"

bool CDxfPlate::HasMargins() const {
    // Opposite margins of 5 and -5 cancel and count as none.
    return !IsEqual(GetUsableLength(), length) || !IsEqual(GetUsableWidth(), width);
}

int CountPartsByIndex(const std::vector<CDxfPlacedPart>& parts, int index) {
    int count = 0;
    for (const CDxfPlacedPart& part : parts)
        count += (part.partIndex == index ? 1 : 0) + CountPartsByIndex(part.nested, index);
    return count;
}
