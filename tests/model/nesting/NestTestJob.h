/*
 * Builds and owns the part and plate records of one nesting job, and exposes them as the pointer
 * lists that CRmNestJob takes.
 */
#pragma once

#include "model/nesting/CRmNestJob.h"

#include <memory>
#include <string>
#include <vector>

// The records a driver would hand the engine for one group, owned here.
struct NestTestJob {
    // Returned pointers stay valid when the vectors grow or the job is moved. The unique_ptrs make
    // the job impossible to copy, so a second one has to be built record by record.
    std::vector<std::unique_ptr<CRmPart>> ownedParts;
    std::vector<std::unique_ptr<CRmStock>> ownedPlates;
    std::vector<CRmPart*> parts;
    std::vector<CRmStock*> plates;
    CNestParams params;

    CRmPart* AddPart(double outer, double inner, int quantity) {
        ownedParts.push_back(std::make_unique<CRmPart>(
            nullptr, u"P" + std::u16string(1, char16_t(u'A' + ownedParts.size())), outer, inner, quantity));
        parts.push_back(ownedParts.back().get());
        return parts.back();
    }

    CRmStock* AddPlate(double length, double width, int quantity, EPlateShape kind = EPlateShape::Rectangle) {
        ownedPlates.push_back(std::make_unique<CRmStock>(nullptr, length, width, quantity, kind));
        plates.push_back(ownedPlates.back().get());
        return plates.back();
    }
};
