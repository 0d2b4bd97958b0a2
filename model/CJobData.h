#pragma once

#include "model/CDefaultInfo.h"
#include "model/CResult.h"
#include "model/CRing.h"
#include "model/CSetting.h"
#include "model/CStock.h"

#include <QString>
#include <cstdint>

// Everything a job file holds: the defaults record, the three flags, the
// part entries, the plates, the settings and the result. The job document
// keeps one; layouts point at its plates and at the object itself, so it is
// neither copied nor moved, only refilled with ReplaceContents.
class CJobData {
public:
    CJobData() = default;
    CJobData(const CJobData&) = delete;
    CJobData& operator=(const CJobData&) = delete;

    CDefaultInfo& GetDefaults() { return m_defaults; }
    const CDefaultInfo& GetDefaults() const { return m_defaults; }
    // How the Stock page treats the margins: 0 none, 1 one for all, 4 each side.
    std::int32_t GetMarginMode() const { return m_marginMode; }
    void SetMarginMode(std::int32_t mode) { m_marginMode = mode; }
    bool GetInventoryUpdated() const { return m_inventoryUpdated; }
    void SetInventoryUpdated(bool updated) { m_inventoryUpdated = updated; }
    // The flag itself, so that a check box can exchange it directly.
    bool& GetStockCostFlag() { return m_stockCostFlag; }
    bool GetStockCostFlag() const { return m_stockCostFlag; }

    CRingArray& GetRings() { return m_rings; }
    const CRingArray& GetRings() const { return m_rings; }
    CStockArray& GetStocks() { return m_stocks; }
    const CStockArray& GetStocks() const { return m_stocks; }
    CSetting& GetSetting() { return m_setting; }
    const CSetting& GetSetting() const { return m_setting; }
    CResult& GetResult() { return m_result; }
    const CResult& GetResult() const { return m_result; }

    // The first plate whose name equals the text exactly, or null.
    const CStock* FindStockByName(const QString& name) const;
    // CRing::GetArea of the entry; 0 for an index outside the entries.
    double GetRingArea(int index) const;

    // Takes over everything `source` holds (leaving it empty) and points the
    // layouts at this job.
    void ReplaceContents(CJobData& source);
    // Back to the state of a new job.
    void Reset();

private:
    CDefaultInfo m_defaults;
    std::int32_t m_marginMode = 0;
    bool m_inventoryUpdated = false;
    bool m_stockCostFlag = false;
    CRingArray m_rings;
    CStockArray m_stocks;
    CSetting m_setting;
    CResult m_result;
};
