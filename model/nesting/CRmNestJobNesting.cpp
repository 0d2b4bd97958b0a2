// The nesting loop: trials on every plate type, the best cut as often as it can.
#include "foundation/util/Tolerance.h"
#include "model/nesting/CRmNestJob.h"
#include "model/nesting/CircInStockAlgo.h"

#include <algorithm>

// Each round tries the plate types still in stock, keeps the trial with the highest utilization
// and cuts it as often as stock and copies allow. Copies and plates are used up only here, after
// the choice, so the trials of one round compete for the same parts.
int CRmNestJob::NestAll() {
    while (HasWorkLeft()) {
        std::unique_ptr<CRmTrial> best;
        double bestUtilization = 0.0;
        auto consider = [&](std::unique_ptr<CRmTrial> trial) {
            const double utilization = GetUtilization(*trial);
            // Strictly greater, so on a tie the earlier trial stays, and a trial that fills
            // nothing is never chosen.
            if (utilization > bestUtilization) {
                best = std::move(trial);
                bestUtilization = utilization;
            }
        };
        for (CRmStock* plate : m_plates) {
            if (plate->remaining < 1)
                continue;
            consider(TryStock(*plate, false));
            if (plate->kind == EPlateShape::Rectangle && !IsEqual(plate->length, plate->width))
                consider(TryStock(*plate, true));
        }
        // A part just too large for every trial, or of no area, passes the
        // loop's guard but gives no pattern: nothing more can be nested.
        if (!best)
            break;
        // With 3 plates left and copies enough for 5 repeats, the pattern is cut 3 times.
        std::int32_t repeats = std::min(best->plate->remaining, CountRepeats(best->placed));
        m_layouts.push_back(MakePattern(*best, repeats));
        UseCopies(best->placed, repeats);
        best->plate->remaining -= repeats;
    }
    return 0;
}

bool CRmNestJob::HasWorkLeft() const {
    for (const CRmStock* plate : m_plates)
        if (plate->remaining != 0 && CanStockTakeAnyPart(*plate))
            return true;
    return false;
}

bool CRmNestJob::CanStockTakeAnyPart(const CRmStock& plate) const {
    if (!(plate.remaining > 0))
        return false;
    // Half the shorter side bounds the radius: a 100 x 60 plate is worth a trial for radii up to
    // 30, within the tolerance. Passing does not promise a placement.
    const double half = 0.5 * std::min(plate.length, plate.width);
    for (const auto& composite : m_composites)
        if (composite->count > 0 && IsLessOrEqual(composite->GetOuterRadius(), half))
            return true;
    return false;
}

// The fill direction matters for rectangles only; other plates ignore it.
std::unique_ptr<CRmTrial> CRmNestJob::TryStock(CRmStock& plate, bool fillByColumns) const {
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

// Parts in holes count towards the filled area: composites of 300 and 200 on a plate of 1000 give
// 0.5.
double CRmNestJob::GetUtilization(const CRmTrial& trial) {
    double filled = 0.0;
    for (const auto& record : trial.placed)
        filled += record->composite->GetFilledArea();
    return filled / trial.plate->GetArea();
}
