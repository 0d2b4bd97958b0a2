/*
 * Starts a plate type with remaining equal to quantity and computes area by outline.
 */
#include "model/nesting/CRmStock.h"

#include "foundation/numeric/Angles.h"

CRmStock::CRmStock(std::int32_t id_, double length_, double width_, std::int32_t quantity_, EPlateShape kind_)
    : length(length_), width(width_), quantity(quantity_), kind(kind_), remaining(quantity_), id(id_) {}

double CRmStock::GetArea() const {
    if (kind == EPlateShape::Rectangle)
        return length * width;
    // Width plays no part here: length 2 gives pi.
    return kPi * length * length / 4.0;
}
