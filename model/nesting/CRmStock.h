#pragma once

#include <cstdint>

class CStock;

// One plate type of a nesting run: usable size, plates available and plates
// not yet used. The job's plate entry is only carried through for the driver.
class CRmStock {
public:
    enum Kind : std::int32_t { kCircle = 0, kRectangle = 1 };

    CRmStock(const CStock* plate, double length, double width, std::int32_t quantity, std::int32_t kind);

    // length x width for a rectangle; pi x d^2 / 4 for a circle of diameter `length`.
    double GetArea() const;

    double length;
    double width;
    std::int32_t quantity;
    std::int32_t kind;
    std::int32_t remaining;
    const CStock* plate;
};
