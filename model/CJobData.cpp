/*
 * Looks up plates and part areas for the layouts, and refills or resets the whole job in place so
 * that pointers to the job object stay valid.
 */
#include "model/CJobData.h"

const CStock* CJobData::FindStockByName(const QString& name) const {
    // The leading :: selects the free function, which this member's name would otherwise hide.
    return ::FindStockByName(m_stocks, name);
}

double CJobData::GetRingArea(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_rings.size())
        return 0.0;
    return m_rings[static_cast<std::size_t>(index)]->GetArea();
}

// The source must be a different object, because it is reset at the end.
void CJobData::ReplaceContents(CJobData& source) {
    m_defaults = source.m_defaults;
    m_marginMode = source.m_marginMode;
    m_inventoryUpdated = source.m_inventoryUpdated;
    m_stockCostFlag = source.m_stockCostFlag;
    m_rings = std::move(source.m_rings);
    m_stocks = std::move(source.m_stocks);
    m_setting = source.m_setting;
    m_result.Clear();
    m_result.SetUtilization(source.m_result.GetUtilization());
    m_result.SetStockArea(source.m_result.GetStockArea());
    m_result.SetPartCount(source.m_result.GetPartCount());
    m_result.SetPartArea(source.m_result.GetPartArea());
    m_result.GetLayouts() = std::move(source.m_result.GetLayouts());
    // The layouts still point at the source job, which they use to look up part areas.
    for (const auto& layout : m_result.GetLayouts())
        layout->SetDocument(this);
    source.Reset();
}

void CJobData::Reset() {
    m_defaults = CDefaultInfo();
    m_marginMode = 0;
    m_inventoryUpdated = false;
    m_stockCostFlag = false;
    m_result.Clear();
    m_rings.clear();
    m_stocks.clear();
    m_setting = CSetting();
}
