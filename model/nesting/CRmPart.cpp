/*
 * Fills a part record and fixes its area from the entered diameters: 10 and 6 give 16 x 4 x pi /
 * 4, about 50.27.
 */
#include "model/nesting/CRmPart.h"

#include "foundation/numeric/Angles.h"

#include <utility>

CRmPart::CRmPart(std::int32_t id_, std::u16string name_, double outerDiameter_, double innerDiameter_,
                 std::int32_t quantity_)
    : name(std::move(name_)), outerDiameter(outerDiameter_), innerDiameter(innerDiameter_),
      quantity(quantity_),
      area((outerDiameter_ + innerDiameter_) * (outerDiameter_ - innerDiameter_) * kPi / 4.0), id(id_) {}
