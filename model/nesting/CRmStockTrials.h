#pragma once

#include "model/nesting/CRmCompositeRing.h"
#include "model/nesting/CRmLayout.h"
#include "model/nesting/CRmStock.h"
#include "model/nesting/CRmTrial.h"

#include <memory>
#include <vector>

class CWorkerPool;

// The second phase of a nesting run: plate patterns until no plate with
// plates left can take any part. Borrows the group's plate records and the
// prepared composite rings, and lowers their remaining counts and counts as
// the patterns are cut.
class CRmStockTrials {
public:
    CRmStockTrials(const std::vector<CRmStock*>& plates,
                   std::vector<std::unique_ptr<CRmCompositeRing>>& composites);

    // The patterns, in the order they were made. The trials of each pass run
    // at once on a pool of the machine's cores; the best is chosen from their
    // results in plate order.
    std::vector<std::unique_ptr<CRmLayout>> NestAll();
    bool HasWorkLeft() const;
    bool CanStockTakeAnyPart(const CRmStock& plate) const;
    std::unique_ptr<CRmTrial> TryStock(CRmStock& plate, bool fillByColumns) const;
    static double GetUtilization(const CRmTrial& trial);

private:
    // One trial of a pass: a plate type filled by rows or by columns.
    struct TrialSpec {
        CRmStock* plate;
        bool fillByColumns;
    };

    std::vector<TrialSpec> ListTrials() const;
    std::unique_ptr<CRmTrial> RunBestTrial(CWorkerPool& pool, const std::vector<TrialSpec>& specs) const;

    const std::vector<CRmStock*>& m_plates;
    std::vector<std::unique_ptr<CRmCompositeRing>>& m_composites;
};
