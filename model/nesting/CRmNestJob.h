#pragma once

#include "model/nesting/CNestParams.h"
#include "model/nesting/CRmCompositeRing.h"
#include "model/nesting/CRmLayout.h"
#include "model/nesting/CRmPart.h"
#include "model/nesting/CRmPattern.h"
#include "model/nesting/CRmPlacedCompRing.h"
#include "model/nesting/CRmPpRing.h"
#include "model/nesting/CRmStock.h"
#include "model/nesting/CRmTrial.h"

#include <cstdint>
#include <memory>
#include <vector>

class CWorkerPool;

// The engine's object for one material group: borrows the group's plate and
// part records and the parameters, owns what it builds from them.
class CRmNestJob {
public:
    using PlacedList = std::vector<std::unique_ptr<CRmPlacedCompRing>>;

    CRmNestJob(std::vector<CRmStock*>& plates, const std::vector<CRmPart*>& parts, const CNestParams& params);
    CRmNestJob(const CRmNestJob&) = delete;
    CRmNestJob& operator=(const CRmNestJob&) = delete;
    ~CRmNestJob();

    // Prepare, then NestAll; returns 0.
    int Run();
    // BuildParts, then SortParts.
    void Prepare();
    // One part-size record per part record of a positive quantity whose size
    // makes sense; returns their number.
    int BuildParts();
    // Orders the part-size records, fills the holes and orders the composite
    // rings for placing; returns the number of composite rings.
    int SortParts();

    // Hole filling: returns the number of composite rings left.
    int BuildComposites();
    void FillPartHoles(const CRmPpRing& part);
    int FillHoleConcentric(double holeDiameter, PlacedList& list);
    int FillHoleNonConcentric(double holeRadius, PlacedList& list);
    // The number of times the listed placement can be repeated with the
    // composites' counts; leaves each composite's occurrences in its scratch
    // count.
    static std::int32_t CountRepeats(const PlacedList& list);
    static void ShiftPlaced(PlacedList& list, double dx, double dy);

    // Plate patterns until no plate with plates left can take any part. The
    // trials of each pass run at once on a pool of the machine's cores; the
    // best is chosen from their results in plate order.
    int NestAll();
    bool HasWorkLeft() const;
    bool CanStockTakeAnyPart(const CRmStock& plate) const;
    std::unique_ptr<CRmTrial> TryStock(CRmStock& plate, bool fillByColumns) const;
    static double GetUtilization(const CRmTrial& trial);
    static std::unique_ptr<CRmLayout> MakePattern(const CRmTrial& trial, std::int32_t repeatCount);
    static int BuildPositionTree(std::vector<CRmPartPos>& positions, std::vector<CRmPattern>& roots);

    const std::vector<std::unique_ptr<CRmPpRing>>& GetPartSizes() const { return m_partSizes; }
    const std::vector<std::unique_ptr<CRmCompositeRing>>& GetComposites() const { return m_composites; }
    const std::vector<std::unique_ptr<CRmLayout>>& GetLayouts() const { return m_layouts; }
    // Hands the patterns to the caller; the job's list is left empty.
    std::vector<std::unique_ptr<CRmLayout>> TakeLayouts();
    const CNestParams& GetParams() const { return m_params; }

private:
    // One trial of a pass: a plate type filled by rows or by columns.
    struct TrialSpec {
        CRmStock* plate;
        bool fillByColumns;
    };

    std::vector<TrialSpec> ListTrials() const;
    std::unique_ptr<CRmTrial> RunBestTrial(CWorkerPool& pool, const std::vector<TrialSpec>& specs) const;
    void SortPartSizes();
    void SortComposites();
    bool CanAnyPlateTake(double outerRadius) const;
    void UseCopies(const PlacedList& list, std::int32_t repeats);
    static void AssignParents(std::vector<CRmPartPos>& positions);
    static void AddChildren(std::vector<CRmPartPos>& positions, const std::vector<std::vector<int>>& children,
                            int parent, std::vector<CRmPattern>& nodes, std::int32_t markOffset);

    std::vector<CRmStock*>& m_plates;
    const std::vector<CRmPart*>& m_parts;
    const CNestParams& m_params;
    std::vector<std::unique_ptr<CRmPpRing>> m_partSizes;
    std::vector<std::unique_ptr<CRmCompositeRing>> m_composites;
    std::vector<std::unique_ptr<CRmLayout>> m_layouts;
};
