/*
 * Copies a job's diameters and layouts into plain cut data, passes them to the program writer and
 * reports failures to the user in a single message box.
 */
#include "output/nc/NcJobInput.h"

#include "foundation/util/CUiServices.h"
#include "model/CJobData.h"

std::vector<CNcPartEntry> NcPartEntries(const CJobData& job) {
    std::vector<CNcPartEntry> entries;
    for (const auto& ring : job.GetRings())
        entries.push_back({ring->GetOuterDiameter(), ring->GetInnerDiameter()});
    return entries;
}

std::vector<CNcLayout> NcLayouts(const CJobData& job) {
    std::vector<CNcLayout> layouts;
    for (const auto& layout : job.GetResult().GetLayouts()) {
        CNcLayout out;
        // Rejected layouts are copied too: a program's number comes from its layout's position in
        // this list, so dropping one here would renumber the programs after it.
        out.accepted = layout->IsAccepted();
        out.parts = PlacedPartTrees(*layout);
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
