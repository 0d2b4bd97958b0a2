// The nesting loop: trials on every plate type, the best cut as often as it can.
#include "model/nesting/CRmStockTrials.h"

#include "foundation/numeric/Tolerance.h"
#include "model/nesting/CWorkerPool.h"
#include "model/nesting/CircInStockAlgo.h"
#include "model/nesting/PatternTree.h"

#include <algorithm>

CRmStockTrials::CRmStockTrials(const std::vector<CRmStock*>& plates,
                               std::vector<std::unique_ptr<CRmCompositeRing>>& composites)
    : m_plates(plates), m_composites(composites) {}

std::vector<std::unique_ptr<CRmLayout>> CRmStockTrials::NestAll() {
    std::vector<std::unique_ptr<CRmLayout>> layouts;
    std::unique_ptr<CWorkerPool> pool;
    while (HasWorkLeft()) {
        const std::vector<TrialSpec> specs = ListTrials();
        // Later passes never have more trials than the first.
        if (!pool)
            pool = std::make_unique<CWorkerPool>(
                static_cast<unsigned>(std::min<std::size_t>(CWorkerPool::GetMachineThreads(), specs.size())));
        std::unique_ptr<CRmTrial> best = RunBestTrial(*pool, specs);
        // A part just too large for every trial, or of no area, passes the
        // loop's guard but gives no pattern: nothing more can be nested.
        if (!best)
            break;
        std::int32_t repeats = std::min(best->plate->remaining, CountRepeats(best->placed));
        layouts.push_back(MakePattern(*best, repeats));
        UseCopies(best->placed, repeats);
        best->plate->remaining -= repeats;
    }
    return layouts;
}

// Plate order, and rows before columns on each plate: the order in which the
// best of equal utilisations is the first.
std::vector<CRmStockTrials::TrialSpec> CRmStockTrials::ListTrials() const {
    std::vector<TrialSpec> specs;
    for (CRmStock* plate : m_plates) {
        if (plate->remaining < 1)
            continue;
        specs.push_back({plate, false});
        if (plate->kind == EPlateShape::Rectangle && !IsEqual(plate->length, plate->width))
            specs.push_back({plate, true});
    }
    return specs;
}

// The trials only read the job: each builds its own placement with its own
// copies of the counts, and writes only its own slot of the results.
std::unique_ptr<CRmTrial> CRmStockTrials::RunBestTrial(CWorkerPool& pool,
                                                       const std::vector<TrialSpec>& specs) const {
    std::vector<std::unique_ptr<CRmTrial>> trials(specs.size());
    std::vector<double> utilizations(specs.size(), 0.0);
    pool.Run(specs.size(), [&](std::size_t i) {
        trials[i] = TryStock(*specs[i].plate, specs[i].fillByColumns);
        utilizations[i] = GetUtilization(*trials[i]);
    });
    std::unique_ptr<CRmTrial> best;
    double bestUtilization = 0.0;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        if (utilizations[i] > bestUtilization) {
            best = std::move(trials[i]);
            bestUtilization = utilizations[i];
        }
    }
    return best;
}

bool CRmStockTrials::HasWorkLeft() const {
    for (const CRmStock* plate : m_plates)
        if (plate->remaining != 0 && CanStockTakeAnyPart(*plate))
            return true;
    return false;
}

bool CRmStockTrials::CanStockTakeAnyPart(const CRmStock& plate) const {
    if (!(plate.remaining > 0))
        return false;
    const double half = 0.5 * std::min(plate.length, plate.width);
    for (const auto& composite : m_composites)
        if (composite->count > 0 && IsLessOrEqual(composite->GetOuterRadius(), half))
            return true;
    return false;
}

std::unique_ptr<CRmTrial> CRmStockTrials::TryStock(CRmStock& plate, bool fillByColumns) const {
    std::unique_ptr<CircInStockAlgo> algo;
    if (plate.kind == EPlateShape::Rectangle) {
        algo = std::make_unique<CircInRectStockAlgo>(plate, m_composites);
        if (fillByColumns)
            algo->SetFillByColumns(1);
    } else {
        algo = std::make_unique<CircInCircStockAlgo>(plate, m_composites);
    }
    algo->Run();
    auto trial = std::make_unique<CRmTrial>();
    trial->placed = std::move(algo->GetPlaced());
    algo->GetPlaced().clear();
    trial->plate = &plate;
    return trial;
}

double CRmStockTrials::GetUtilization(const CRmTrial& trial) {
    double filled = 0.0;
    for (const auto& record : trial.placed)
        filled += record->composite->GetFilledArea();
    return filled / trial.plate->GetArea();
}
