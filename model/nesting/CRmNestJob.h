#pragma once

#include "model/nesting/CNestParams.h"
#include "model/nesting/CRmLayout.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmPartPreparation.h"
#include "model/nesting/CRmStock.h"

#include <memory>
#include <vector>

// The engine's object for one material group: borrows the group's plate and
// part records and the parameters, owns what it builds from them. A run
// prepares the parts (CRmPartPreparation), then cuts plate patterns
// (CRmStockTrials); the plates' remaining counts show what it used.
class CRmNestJob {
public:
    CRmNestJob(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts, const CNestParams& params);
    CRmNestJob(const CRmNestJob&) = delete;
    CRmNestJob& operator=(const CRmNestJob&) = delete;
    ~CRmNestJob();

    // Prepares the parts, then nests them; returns 0.
    int Run();

    const std::vector<std::unique_ptr<CRmLayout>>& GetLayouts() const { return m_layouts; }
    // Hands the patterns to the caller; the job's list is left empty.
    std::vector<std::unique_ptr<CRmLayout>> TakeLayouts();

private:
    std::vector<CRmStock*>& m_plates;
    CRmPartPreparation m_preparation;
    std::vector<std::unique_ptr<CRmLayout>> m_layouts;
};
