#include "model/nesting/CRmStock.h"

#include "foundation/util/Angles.h"

CRmStock::CRmStock(const CStock* plate_, double length_, double width_, std::int32_t quantity_,
                   std::int32_t kind_)
    : length(length_), width(width_), quantity(quantity_), kind(kind_), remaining(quantity_), plate(plate_) {}

double CRmStock::GetArea() const {
    if (kind == kRectangle)
        return length * width;
    return kPi * length * length / 4.0;
}
