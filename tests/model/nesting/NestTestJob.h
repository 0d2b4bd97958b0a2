/*
 * Builds small nesting jobs for the tests: AddPart and AddPlate append a heap-allocated record and
 * its raw pointer to a matching pair of lists. The raw lists go to the engine while the owning
 * ones keep the records alive, so a job must outlive whatever still uses its pointers. Moving a
 * job leaves those pointers valid.
 */
#pragma once

#include "model/nesting/CRmNestJob.h"
#include "model/nesting/CRmPartPreparation.h"
#include "model/nesting/CRmStockTrials.h"

#include <memory>
#include <string>
#include <vector>

// The records a driver would hand the engine for one group, owned here; each
// record's id is its position in its list.
struct NestTestJob {
    std::vector<std::unique_ptr<CRmPart>> ownedParts;
    std::vector<std::unique_ptr<CRmStock>> ownedPlates;
    std::vector<CRmPart*> parts;
    std::vector<CRmStock*> plates;
    CNestParams params;

    CRmPart* AddPart(double outer, double inner, int quantity) {
        // Taken before the push, so the first record gets id 0 and the name PA.
        const auto id = static_cast<std::int32_t>(ownedParts.size());
        ownedParts.push_back(std::make_unique<CRmPart>(
            id, u"P" + std::u16string(1, char16_t(u'A' + ownedParts.size())), outer, inner, quantity));
        parts.push_back(ownedParts.back().get());
        return parts.back();
    }

    CRmStock* AddPlate(double length, double width, int quantity, EPlateShape kind = EPlateShape::Rectangle) {
        const auto id = static_cast<std::int32_t>(ownedPlates.size());
        ownedPlates.push_back(std::make_unique<CRmStock>(id, length, width, quantity, kind));
        plates.push_back(ownedPlates.back().get());
        return plates.back();
    }
};
