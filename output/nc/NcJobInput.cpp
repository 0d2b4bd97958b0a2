/*
 * Copies a job's result into plain NC structs, hands them to the program writer and reports
 * failures to the user.
 */
#include "output/nc/NcJobInput.h"

#include "foundation/util/CUiServices.h"
#include "model/CJobData.h"

// Calls itself for each nested ring, so the copied tree is as deep as the ring's own nesting.
CNcPlacedPart PlacedPartTree(const CPatternRing& ring) {
    CNcPlacedPart part;
    part.x = ring.GetX();
    part.y = ring.GetY();
    part.partIndex = ring.GetPartIndex();
    for (const auto& inner : ring.GetNested())
        part.nested.push_back(PlacedPartTree(*inner));
    return part;
}

std::vector<CNcPartEntry> NcPartEntries(const CJobData& job) {
    std::vector<CNcPartEntry> entries;
    // No ring is skipped and the order is kept, because partIndex of a placed part is an index
    // into this list.
    for (const auto& ring : job.GetRings())
        entries.push_back({ring->GetOuterDiameter(), ring->GetInnerDiameter()});
    return entries;
}

std::vector<CNcLayout> NcLayouts(const CJobData& job) {
    std::vector<CNcLayout> layouts;
    for (const auto& layout : job.GetResult().GetLayouts()) {
        CNcLayout out;
        // Rejected layouts are copied too: the number in a program's file name comes from the
        // position in this vector.
        out.accepted = layout->IsAccepted();
        for (const auto& ring : layout->GetPlacedParts())
            out.parts.push_back(PlacedPartTree(*ring));
        layouts.push_back(std::move(out));
    }
    return layouts;
}

CNcProgramsOutcome WriteNcPrograms(const CJobData& job, const QString& jobPath) {
    return WriteNcPrograms(NcLayouts(job), NcPartEntries(job), jobPath);
}

int RunNcPrograms(const CJobData& job, const QString& jobPath) {
    const CNcProgramsOutcome outcome = WriteNcPrograms(job, jobPath);
    if (!outcome.failed.isEmpty())
        ShowMessageBox(NcFailureMessage(outcome), MsgButtons::Ok, MsgIcon::Warning);
    return static_cast<int>(outcome.written.size());
}
