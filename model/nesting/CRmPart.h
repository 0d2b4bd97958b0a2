#pragma once

#include <cstdint>
#include <string>

// One part entry of a nesting run, as entered (no spacing). The driver finds
// the entry again by its name.
class CRmPart {
public:
    CRmPart(std::int32_t id, std::u16string name, double outerDiameter, double innerDiameter,
            std::int32_t quantity);

    std::u16string name;
    double outerDiameter;
    double innerDiameter;
    std::int32_t quantity;
    // (outer + inner) x (outer - inner) x pi / 4
    double area;
    // The driver's number for the part entry; the engine never reads it.
    std::int32_t id;
};
