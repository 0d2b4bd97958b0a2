/*
 * Walks and stores a tree of placed parts in which a node owns the parts inside its hole. Counts,
 * areas and tallies share one recursion: take this node's share, then add what the nested nodes
 * report. Writing and reading descend the same way, and the reader checks a node before it goes
 * into the nested ones.
 */
#include "model/CPatternRing.h"

#include "foundation/numeric/ObjectArchive.h"
#include "model/ArchiveNumbers.h"
#include "model/CJobData.h"

int CPatternRing::AddNested(std::unique_ptr<CPatternRing> part) {
    m_nested.push_back(std::move(part));
    return static_cast<int>(m_nested.size());
}

// The part itself is left out: if A holds B and B holds C, A gives 1 for B plus B's own count of
// 1, so 2.
int CPatternRing::GetNestedCount() const {
    int count = static_cast<int>(m_nested.size());
    for (const auto& part : m_nested)
        count += part->GetNestedCount();
    return count;
}

double CPatternRing::GetPartsArea(const CJobData& job) const {
    double area = job.GetRingArea(m_partIndex);
    for (const auto& part : m_nested)
        area += part->GetPartsArea(job);
    return area;
}

int CPatternRing::CountPart(std::int32_t partIndex) const {
    int count = m_partIndex == partIndex ? 1 : 0;
    for (const auto& part : m_nested)
        count += part->CountPart(partIndex);
    return count;
}

void CPatternRing::AddPartCounts(std::vector<std::int64_t>& counts, std::int64_t copies) const {
    if (m_partIndex >= 0 && static_cast<std::size_t>(m_partIndex) < counts.size())
        counts[static_cast<std::size_t>(m_partIndex)] += copies;
    for (const auto& part : m_nested)
        part->AddPartCounts(counts, copies);
}

CPatternRingArray CPatternRing::DetachNested() {
    CPatternRingArray parts;
    // The swap leaves m_nested empty, so destroying this object afterwards deletes none of the
    // parts handed out.
    parts.swap(m_nested);
    return parts;
}

void CPatternRing::Serialize(CObjectArchiveWriter& ar) const {
    ar.Out().WriteDouble(m_x);
    ar.Out().WriteDouble(m_y);
    ar.Out().WriteInt32(m_partIndex);
    WriteObjectArray(ar, kClassName, m_nested, [&ar](const CPatternRing& part) { part.Serialize(ar); });
}

void CPatternRing::Serialize(CObjectArchiveReader& ar, std::size_t ringCount, int depth) {
    CArchiveReader& in = ar.In();
    m_x = ReadArchiveLength(in);
    m_y = ReadArchiveLength(in);
    m_partIndex = in.ReadInt32();
    if (in.Failed())
        return;
    // With the default start depth of 0, depths 0 to 63 pass and 64 fails. The test stands before
    // the nested read, so the recursion ends here however deep the stored chain goes.
    if (m_partIndex < 0 || static_cast<std::size_t>(m_partIndex) >= ringCount || depth >= kMaxNestingDepth) {
        in.Fail();
        return;
    }
    ReadObjectArray(ar, kClassName, kMinArchiveBytes, m_nested,
                    [&](CPatternRing& part) { part.Serialize(ar, ringCount, depth + 1); });
}
