// Reads arbitrary bytes as a job file. Whatever reads must write back to bytes
// that read again to the same bytes, and the totals must be computable.
#include "foundation/numeric/Archive.h"
#include "model/CJobData.h"
#include "model/JobFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::vector<std::uint8_t> Written(const CJobData& job) {
    CArchiveWriter ar;
    WriteJob(ar, job);
    return ar.TakeBytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CJobData job;
    CArchiveReader in(data, size);
    if (!ReadJob(in, job))
        return 0;
    for (const auto& layout : job.GetResult().GetLayouts()) {
        for (std::size_t i = 0; i < job.GetRings().size(); ++i)
            layout->GetPartCountByIndex(static_cast<std::int32_t>(i));
        layout->GetUtilization();
    }
    job.GetResult().Recalculate();

    const std::vector<std::uint8_t> first = Written(job);
    CJobData again;
    CArchiveReader reread(first);
    if (!ReadJob(reread, again) || Written(again) != first)
        std::abort();
    return 0;
}
