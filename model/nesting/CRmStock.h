#pragma once

#include <cstdint>

class CStock;

// The outline of a plate: a circle has `length` as its diameter.
enum class EPlateShape : std::int32_t { Circle = 0, Rectangle = 1 };

// One plate type of a nesting run: usable size, plates available and plates
// not yet used. The job's plate entry is only carried through for the driver.
class CRmStock {
public:
    CRmStock(const CStock* plate, double length, double width, std::int32_t quantity, EPlateShape kind);

    // length x width for a rectangle; pi x d^2 / 4 for a circle of diameter `length`.
    double GetArea() const;

    double length;
    double width;
    std::int32_t quantity;
    EPlateShape kind;
    std::int32_t remaining;
    const CStock* plate;
};
