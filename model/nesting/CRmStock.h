#pragma once

#include <cstdint>

// The outline of a plate: a circle has `length` as its diameter.
enum class EPlateShape : std::int32_t { Circle = 0, Rectangle = 1 };

// One plate type of a nesting run: usable size, plates available and plates
// not yet used.
class CRmStock {
public:
    CRmStock(std::int32_t id, double length, double width, std::int32_t quantity, EPlateShape kind);

    // length x width for a rectangle; pi x d^2 / 4 for a circle of diameter `length`.
    double GetArea() const;

    double length;
    double width;
    std::int32_t quantity;
    EPlateShape kind;
    std::int32_t remaining;
    // The driver's number for the plate entry, carried through for it and never
    // read by the engine; -1 for the plate of a ring's hole.
    std::int32_t id;
};
