#pragma once

#include "model/CLayout.h"

#include <cstdint>

class CJobData;
class CObjectArchiveReader;
class CObjectArchiveWriter;

// The result of one optimisation: the layouts in the order they were made and
// the totals over the accepted ones (areas in square millimetres).
class CResult {
public:
    CResult() = default;
    CResult(const CResult&) = delete;
    CResult& operator=(const CResult&) = delete;

    int GetLayoutCount() const { return static_cast<int>(m_layouts.size()); }
    // 0 to count - 1.
    CLayout* GetLayoutAt(int index) const { return m_layouts[static_cast<std::size_t>(index)].get(); }
    // The layouts that pages and outputs walk: all of them.
    int GetOutputLayoutCount() const { return GetLayoutCount(); }
    void AddLayout(std::unique_ptr<CLayout> layout) { m_layouts.push_back(std::move(layout)); }
    const CLayoutArray& GetLayouts() const { return m_layouts; }
    CLayoutArray& GetLayouts() { return m_layouts; }

    double GetUtilization() const { return m_utilization; }
    void SetUtilization(double value) { m_utilization = value; }
    double GetStockArea() const { return m_stockArea; }
    void SetStockArea(double value) { m_stockArea = value; }
    // The job file holds it in 32 bits: Recalculate clamps the sum to that.
    std::int32_t GetPartCount() const { return m_partCount; }
    void SetPartCount(std::int32_t value) { m_partCount = value; }
    double GetPartArea() const { return m_partArea; }
    void SetPartArea(double value) { m_partArea = value; }

    // The four totals from the accepted layouts; the utilisation is 0 when
    // no stock area is left (every layout rejected).
    void Recalculate();
    std::int64_t GetSheetCount() const;
    double GetTotalCost() const;
    double GetWasteArea() const { return m_stockArea - m_partArea; }
    // Totals to 0 and every layout deleted.
    void Clear();
    void DeleteLayouts() { m_layouts.clear(); }

    void Serialize(CObjectArchiveWriter& ar) const;
    // A failed read leaves the reader failed and this result to be thrown away.
    void Serialize(CObjectArchiveReader& ar, const CJobData& job);

private:
    double m_utilization = 0.0;
    double m_stockArea = 0.0;
    std::int32_t m_partCount = 0;
    double m_partArea = 0.0;
    CLayoutArray m_layouts;
};
