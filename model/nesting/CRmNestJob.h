#pragma once

#include "model/nesting/CNestParams.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmPpRing.h"
#include "model/nesting/CRmStock.h"

#include <memory>
#include <vector>

// The engine's object for one material group: borrows the group's plate and
// part records and the parameters, owns what it builds from them.
class CRmNestJob {
public:
    CRmNestJob(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts, const CNestParams& params);
    CRmNestJob(const CRmNestJob&) = delete;
    CRmNestJob& operator=(const CRmNestJob&) = delete;
    ~CRmNestJob();

    // BuildParts, then SortParts.
    void Prepare();
    // One part-size record per part record of a positive quantity whose size
    // makes sense; returns their number.
    int BuildParts();
    // Orders the part-size records for hole filling; returns the number of
    // composite rings.
    int SortParts();

    const std::vector<std::unique_ptr<CRmPpRing>>& GetPartSizes() const { return m_partSizes; }
    const CNestParams& GetParams() const { return m_params; }

private:
    void SortPartSizes();

    std::vector<CRmStock*>& m_plates;
    const std::vector<CRmPart*>& m_parts;
    const CNestParams& m_params;
    std::vector<std::unique_ptr<CRmPpRing>> m_partSizes;
};
