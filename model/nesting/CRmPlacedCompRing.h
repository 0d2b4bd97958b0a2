#pragma once

#include <cstdint>
#include <memory>
#include <vector>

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

using CRmPlacedList = std::vector<std::unique_ptr<CRmPlacedCompRing>>;

// The number of times the listed placement can be repeated with the
// composites' counts; leaves each composite's occurrences in its scratch
// count.
std::int32_t CountRepeats(const CRmPlacedList& list);
void ShiftPlaced(CRmPlacedList& list, double dx, double dy);
// After CountRepeats: each listed composite loses `repeats` copies per
// occurrence.
void UseCopies(const CRmPlacedList& list, std::int32_t repeats);
