// Hole filling: turns the part-size records into composite rings.
#include "foundation/numeric/Tolerance.h"
#include "model/nesting/CRmPartPreparation.h"
#include "model/nesting/CircInStockAlgo.h"

#include <algorithm>

int CRmPartPreparation::BuildComposites() {
    for (const auto& part : m_partSizes)
        FillPartHoles(*part);
    std::erase_if(m_composites, [](const std::unique_ptr<CRmCompositeRing>& c) { return c->count < 1; });
    return static_cast<int>(m_composites.size());
}

// Fills the holes of all copies of one ring, one filling at a time, as long
// as copies are left; each filling becomes its own composite ring.
void CRmPartPreparation::FillPartHoles(const CRmPpRing& part) {
    std::int32_t left = part.GetTotalCount();
    const double outer = part.GetOuterDiameter();
    const double inner = part.GetInnerDiameter();
    // A ring that no plate can take would only swallow parts that fit on the
    // plates themselves: it keeps an empty hole.
    if (left > 0 && !CanAnyPlateTake(part.GetOuterRadius())) {
        m_composites.push_back(std::make_unique<CRmCompositeRing>(&part, left));
        return;
    }
    while (left > 0) {
        CRmPlacedList list;
        const int filled = m_params.IsConcentric() ? FillHoleConcentric(inner, list)
                                                   : FillHoleNonConcentric(inner * 0.5, list);
        ShiftPlaced(list, outer * 0.5 - inner * 0.5, outer * 0.5 - inner * 0.5);
        if (filled == 0) {
            m_composites.push_back(std::make_unique<CRmCompositeRing>(&part, left));
            return;
        }
        const std::int32_t repeats = std::min(CountRepeats(list), left);
        auto composite = std::make_unique<CRmCompositeRing>(&part, repeats);
        composite->AddInnerParts(list);
        m_composites.push_back(std::move(composite));
        left -= repeats;
        UseCopies(list, repeats);
    }
}

// The same tolerant test as CRmStockTrials::CanStockTakeAnyPart, over the
// plates not used up.
bool CRmPartPreparation::CanAnyPlateTake(double outerRadius) const {
    for (const CRmStock* plate : m_plates)
        if (plate->remaining > 0 && IsLessOrEqual(outerRadius, 0.5 * std::min(plate->length, plate->width)))
            return true;
    return false;
}

// The last-created composite that fits goes to the hole's centre.
int CRmPartPreparation::FillHoleConcentric(double holeDiameter, CRmPlacedList& list) {
    for (auto it = m_composites.rbegin(); it != m_composites.rend(); ++it) {
        CRmCompositeRing& composite = **it;
        if (composite.GetDiameter() < holeDiameter && composite.count >= 1) {
            list.push_back(
                std::make_unique<CRmPlacedCompRing>(holeDiameter / 2.0, holeDiameter / 2.0, &composite));
            break;
        }
    }
    return static_cast<int>(list.size());
}

// The hole is packed like a small circular plate with everything made so far.
int CRmPartPreparation::FillHoleNonConcentric(double holeRadius, CRmPlacedList& list) {
    const CRmStock hole(-1, 2.0 * holeRadius, 2.0 * holeRadius, 1, EPlateShape::Circle);
    CircInCircStockAlgo algo(hole, m_composites);
    algo.Run();
    for (auto& record : algo.GetPlaced())
        list.push_back(std::move(record));
    algo.GetPlaced().clear();
    return static_cast<int>(list.size());
}
