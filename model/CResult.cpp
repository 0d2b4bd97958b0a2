/*
 * Sums the accepted layouts into area, part, sheet and cost totals, and stores the result in the
 * job file. Recalculate keeps its four totals in members, while the sheet count and the cost are
 * summed afresh on each call. After a change to the layouts or their acceptance, the kept totals
 * follow only once Recalculate runs.
 */
#include "model/CResult.h"

#include "foundation/numeric/CountClamp.h"
#include "foundation/numeric/ObjectArchive.h"
#include "model/CStock.h"

void CResult::Recalculate() {
    double stockArea = 0.0;
    std::int64_t partCount = 0;
    double partArea = 0.0;
    for (const auto& layout : m_layouts) {
        if (!layout->IsAccepted())
            continue;
        stockArea += layout->GetStockUsableArea() * layout->GetTimesToCut();
        partCount += layout->GetTotalPartCount();
        partArea += layout->GetPartsArea() * layout->GetTimesToCut();
    }
    m_stockArea = stockArea;
    m_partCount = ClampCount<std::int32_t>(partCount);
    m_partArea = partArea;
    // A layout with 500,000 usable area and 400,000 of parts, cut 3 times, gives 1,200,000 * 100 /
    // 1,500,000 = 80. The test keeps a zero stock area from being a divisor.
    m_utilization = stockArea != 0.0 ? partArea * 100.0 / stockArea : 0.0;
}

std::int64_t CResult::GetSheetCount() const {
    std::int64_t sheets = 0;
    for (const auto& layout : m_layouts) {
        if (layout->IsAccepted())
            sheets += layout->GetTimesToCut();
    }
    return sheets;
}

double CResult::GetTotalCost() const {
    double cost = 0.0;
    for (const auto& layout : m_layouts) {
        if (layout->IsAccepted())
            cost += layout->GetTotalCost();
    }
    return cost;
}

// Pointers obtained from GetLayoutAt dangle after this, since the layouts are destroyed with their
// array entries.
void CResult::Clear() {
    m_utilization = 0.0;
    m_stockArea = 0.0;
    m_partCount = 0;
    m_partArea = 0.0;
    DeleteLayouts();
}

void CResult::Serialize(CObjectArchiveWriter& ar) const {
    CArchiveWriter& out = ar.Out();
    out.WriteDouble(m_utilization);
    out.WriteDouble(m_stockArea);
    out.WriteDouble(m_partArea);
    out.WriteInt32(m_partCount);
    WriteObjectArray(ar, CLayout::kClassName, m_layouts,
                     [&ar](const CLayout& layout) { layout.Serialize(ar); });
}

void CResult::Serialize(CObjectArchiveReader& ar, const CJobData& job) {
    // The order must match the writer: the part area comes before the part count, unlike in the
    // member list. The totals are taken as stored and not recomputed from the layouts.
    CArchiveReader& in = ar.In();
    m_utilization = in.ReadDouble();
    m_stockArea = in.ReadDouble();
    m_partArea = in.ReadDouble();
    m_partCount = in.ReadInt32();
    if (in.Failed())
        return;
    ReadObjectArray(ar, CLayout::kClassName, CLayout::kMinArchiveBytes, m_layouts,
                    [&](CLayout& layout) { layout.Serialize(ar, job); });
}
