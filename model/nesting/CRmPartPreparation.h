#pragma once

#include "model/nesting/CNestParams.h"
#include "model/nesting/CRmCompositeRing.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmPlacedCompRing.h"
#include "model/nesting/CRmPpRing.h"
#include "model/nesting/CRmStock.h"

#include <memory>
#include <vector>

// The first phase of a nesting run: one part-size record per part record,
// with the spacing applied; the holes of the rings filled with smaller parts,
// which turns the part-size records into composite rings; the composite rings
// ordered for placing. Borrows the group's part and plate records and the
// parameters; owns the records it builds (the composites refer to the
// part-size records, so both live as long as this).
class CRmPartPreparation {
public:
    CRmPartPreparation(const std::vector<CRmPart*>& parts, const std::vector<CRmStock*>& plates,
                       const CNestParams& params);
    CRmPartPreparation(const CRmPartPreparation&) = delete;
    CRmPartPreparation& operator=(const CRmPartPreparation&) = delete;
    ~CRmPartPreparation();

    // BuildParts, then SortParts.
    void Prepare();
    // One part-size record per part record of a positive quantity whose size
    // makes sense; returns their number.
    int BuildParts();
    // Orders the part-size records, fills the holes and orders the composite
    // rings for placing; returns the number of composite rings.
    int SortParts();

    const std::vector<std::unique_ptr<CRmPpRing>>& GetPartSizes() const { return m_partSizes; }
    const std::vector<std::unique_ptr<CRmCompositeRing>>& GetComposites() const { return m_composites; }
    // The nesting loop lowers the composites' counts as it places them.
    std::vector<std::unique_ptr<CRmCompositeRing>>& GetComposites() { return m_composites; }

private:
    void SortPartSizes();
    void SortComposites();
    // Hole filling: returns the number of composite rings left.
    int BuildComposites();
    void FillPartHoles(const CRmPpRing& part);
    int FillHoleConcentric(double holeDiameter, CRmPlacedList& list);
    int FillHoleNonConcentric(double holeRadius, CRmPlacedList& list);
    bool CanAnyPlateTake(double outerRadius) const;

    const std::vector<CRmPart*>& m_parts;
    const std::vector<CRmStock*>& m_plates;
    const CNestParams& m_params;
    std::vector<std::unique_ptr<CRmPpRing>> m_partSizes;
    std::vector<std::unique_ptr<CRmCompositeRing>> m_composites;
};
