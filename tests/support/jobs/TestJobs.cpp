/*
 * Fills a caller's job with ring, stock and layout objects so tests get a small, complete job
 * without reading input. Placements name parts by their index in the job's ring list, and a layout
 * takes a pointer to a stock the job owns. Parts and stock therefore go in first and layouts last,
 * and reordering the ring calls changes what a layout shows.
 */
#include "support/jobs/TestJobs.h"

#include <memory>

namespace testjobs {

void AddRing(CJobData& job, const QString& name, double outerDiameter, double innerDiameter,
             const QString& remarks) {
    // Zero or a negative inner diameter gives a disc.
    const EPartKind kind = innerDiameter > 0.0 ? EPartKind::Ring : EPartKind::Disc;
    job.GetRings().push_back(std::make_unique<CRing>(name, outerDiameter, innerDiameter, 1,
                                                     QStringLiteral("steel"), 10.0, remarks, QStringList(),
                                                     0.0, kind, 0));
}

CStock* AddStock(CJobData& job, const QString& name, double length, double width, double margin) {
    job.GetStocks().push_back(std::make_unique<CStock>(name, length, width, 1, QString(), QString(), 10.0,
                                                       QStringLiteral("steel"), QStringList(), 0.0, margin,
                                                       margin, margin, margin, 0));
    // The job keeps ownership; the pointer is good only while that stock entry stays in the job.
    return job.GetStocks().back().get();
}

CLayout& AddLayout(CJobData& job, const CStock* stock, int outer, double x, double y, int inner,
                   bool accepted) {
    CPatternRingArray parts;
    auto placed = std::make_unique<CPatternRing>(x, y, outer);
    // Index 0 is a valid part, so only negative values mean no nested part.
    if (inner >= 0)
        placed->AddNested(std::make_unique<CPatternRing>(x, y, inner));
    parts.push_back(std::move(placed));
    job.GetResult().AddLayout(std::make_unique<CLayout>(&job, stock, 2, std::move(parts), accepted));
    // Ownership has moved into the result, so the new layout is read back from the last index:
    // count 1 gives index 0.
    return *job.GetResult().GetLayoutAt(job.GetResult().GetLayoutCount() - 1);
}

void MakeRingWithDisc(CJobData& job) {
    AddRing(job, QStringLiteral("R1"), 200.0, 100.0, QStringLiteral("deburr"));
    AddRing(job, QStringLiteral("D1"), 80.0, 0.0);
    const CStock* stock = AddStock(job, QStringLiteral("P1"), 1000.0, 500.0, 10.0);
    // R1 is entry 0 and D1 entry 1; the 80 disc in the 100 hole leaves 10 all round.
    AddLayout(job, stock, 0, 150.0, 120.0, 1);
}

void MakeOutputJob(CJobData& job) {
    job.GetRings().push_back(std::make_unique<CRing>(QStringLiteral("R100"), 100.0, 50.0, 2,
                                                     QStringLiteral("steel"), 10.0, QStringLiteral("flange"),
                                                     QStringList(), 0.0, EPartKind::Ring, 0));
    job.GetRings().push_back(std::make_unique<CRing>(QStringLiteral("D40"), 40.0, 0.0, 5,
                                                     QStringLiteral("steel"), 10.0, QString(), QStringList(),
                                                     0.0, EPartKind::Disc, 0));
    job.GetStocks().push_back(std::make_unique<CStock>(QStringLiteral("P1"), 1000.0, 500.0, 4, QString(),
                                                       QString(), 10.0, QStringLiteral("steel"),
                                                       QStringList(), 0.0, 10.0, 11.0, 20.0, 21.0, 0));
    AddOutputLayout(job, true);
}

// Needs a stock in the job, since front() on an empty list is undefined, and expects the ring and
// disc as entries 0 and 1.
void AddOutputLayout(CJobData& job, bool accepted) {
    CPatternRingArray parts;
    auto ring = std::make_unique<CPatternRing>(60.0, 60.0, 0);
    ring->AddNested(std::make_unique<CPatternRing>(60.0, 60.0, 1));
    parts.push_back(std::move(ring));
    job.GetResult().AddLayout(
        std::make_unique<CLayout>(&job, job.GetStocks().front().get(), 3, std::move(parts), accepted));
}

} // namespace testjobs
