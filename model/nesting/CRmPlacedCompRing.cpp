#include "model/nesting/CRmPlacedCompRing.h"

#include "model/nesting/CRmCompositeRing.h"

#include <algorithm>

namespace {

// The result of CountRepeats for an empty list.
constexpr std::int32_t kNoLimit = 10000000;

} // namespace

std::int32_t CountRepeats(const CRmPlacedList& list) {
    for (const auto& record : list)
        record->composite->scratch = 0;
    for (const auto& record : list)
        ++record->composite->scratch;
    std::int32_t repeats = kNoLimit;
    for (const auto& record : list)
        repeats = std::min(repeats, record->composite->count / record->composite->scratch);
    return repeats;
}

void ShiftPlaced(CRmPlacedList& list, double dx, double dy) {
    for (auto& record : list) {
        record->x += dx;
        record->y += dy;
    }
}

// The scratch count holds the occurrences and is cleared on the first of
// them, so a composite listed k times loses k x repeats copies once.
void UseCopies(const CRmPlacedList& list, std::int32_t repeats) {
    for (const auto& record : list) {
        CRmCompositeRing& composite = *record->composite;
        composite.count -= composite.scratch * repeats;
        composite.scratch = 0;
    }
}
