#include "model/CLayout.h"

#include "foundation/numeric/ObjectArchive.h"
#include "model/ArchiveText.h"
#include "model/CJobData.h"

CLayout::CLayout(const CJobData* job, const CStock* stock, std::int32_t timesToCut, CPatternRingArray parts,
                 bool accepted)
    : m_job(job), m_stock(stock), m_timesToCut(timesToCut), m_accepted(accepted), m_parts(std::move(parts)) {}

double CLayout::GetStockUsableArea() const {
    return m_stock ? m_stock->GetUsableArea() : 0.0;
}

double CLayout::GetPartsArea() const {
    // Without a job the part indexes cannot be turned into areas, so the sum is 0.
    if (!m_job)
        return 0.0;
    double area = 0.0;
    for (const auto& part : m_parts)
        area += part->GetPartsArea(*m_job);
    return area;
}

double CLayout::GetWasteArea() const {
    return GetStockUsableArea() - GetPartsArea();
}

double CLayout::GetUtilization() const {
    const double usable = GetStockUsableArea();
    // Parts of 750000 mm2 on 1000000 mm2 of usable area give 75. The test avoids a division by
    // zero.
    return usable != 0.0 ? GetPartsArea() * 100.0 / usable : 0.0;
}

std::int64_t CLayout::GetPlacedPartCount() const {
    std::int64_t count = 0;
    // Each outer part counts as one, plus the parts nested inside it.
    for (const auto& part : m_parts)
        count += 1 + part->GetNestedCount();
    return count;
}

std::int64_t CLayout::GetTotalPartCount() const {
    // The count is already 64 bits wide, so the multiplication is done in 64 bits too.
    return GetPlacedPartCount() * m_timesToCut;
}

int CLayout::GetPartCountByIndex(std::int32_t partIndex) const {
    int count = 0;
    for (const auto& part : m_parts)
        count += part->CountPart(partIndex);
    return count;
}

std::vector<std::int64_t> CLayout::GetPartCountsPerEntry(std::size_t entryCount) const {
    std::vector<std::int64_t> counts(entryCount, 0);
    // The factor 1 gives copies per plate, whereas AddCutPartCounts uses the same walk with the
    // times to cut.
    for (const auto& part : m_parts)
        part->AddPartCounts(counts, 1);
    return counts;
}

// Adds to what counts already holds, so a caller can sum several layouts in one vector; it must be
// sized and zeroed beforehand.
void CLayout::AddCutPartCounts(std::vector<std::int64_t>& counts) const {
    for (const auto& part : m_parts)
        part->AddPartCounts(counts, m_timesToCut);
}

double CLayout::GetTotalCost() const {
    return m_stock ? m_stock->GetCostPerPlate() * m_timesToCut : 0.0;
}

void CLayout::Serialize(CObjectArchiveWriter& ar) const {
    WriteArchiveText(ar.Out(), m_stock ? m_stock->GetName() : QString());
    ar.Out().WriteInt32(m_timesToCut);
    WriteArchiveFlag(ar.Out(), m_accepted);
    WriteObjectArray(ar, CPatternRing::kClassName, m_parts,
                     [&ar](const CPatternRing& part) { part.Serialize(ar); });
}

void CLayout::Serialize(CObjectArchiveReader& ar, const CJobData& job) {
    CArchiveReader& in = ar.In();
    const QString stockName = ReadArchiveText(in);
    m_timesToCut = in.ReadInt32();
    m_accepted = ReadArchiveFlag(in);
    // Stops before a name from a failed read is looked up.
    if (in.Failed())
        return;
    m_job = &job;
    // Every layout needs its plate afterwards (totals, drawing, outputs), so a
    // name that is not among the plates read makes the file unusable.
    m_stock = job.FindStockByName(stockName);
    if (!m_stock) {
        in.Fail();
        return;
    }
    const std::size_t ringCount = job.GetRings().size();
    ReadObjectArray(ar, CPatternRing::kClassName, CPatternRing::kMinArchiveBytes, m_parts,
                    [&](CPatternRing& part) { part.Serialize(ar, ringCount); });
}
