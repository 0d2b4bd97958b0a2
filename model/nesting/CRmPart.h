#pragma once

#include <cstdint>
#include <string>

class CRing;

// One part entry of a nesting run, as entered (no spacing). The driver finds
// the entry again by its name.
class CRmPart {
public:
    CRmPart(const CRing* entry, std::u16string name, double outerDiameter, double innerDiameter,
            std::int32_t quantity);

    std::u16string name;
    double outerDiameter;
    double innerDiameter;
    std::int32_t quantity;
    // (outer + inner) x (outer - inner) x pi / 4
    double area;
    const CRing* entry;
};
