/*
 * Declares the page that displays a job's result and lets the user accept layouts. The document
 * stays the source of the figures: the members are a copy that UpdateTotals renews on each
 * refresh, and the widgets exist only after OnInitDialog.
 */
#pragma once

#include "app/pages/CSPage.h"
#include "foundation/grid/GridTypes.h"

#include <cstdint>

class CSGridWnd;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 4 of the sheet: the result at a glance. Totals, one row per layout
// (accepted or not), per part entry and per plate type; the accept flags are
// the only thing it writes into the document.
class CSummaryPage : public CSPage {
    Q_OBJECT
public:
    // Read-only fields, in the order of TotalField.
    enum Field {
        kSheets,
        kUtilization,
        // OnInitDialog reaches the parts and scrap fields by adding 1 and 2 to kStockArea and
        // kStockWeight, so both groups of three must stay together and in the same order.
        kStockArea,
        kPartsArea,
        kScrapArea,
        kStockWeight,
        kPartsWeight,
        kScrapWeight,
        kPartsCut,
        kPartsLeft,
        // Sizes m_fields, so it has to stay last.
        kFieldCount
    };
    // Layout grid columns.
    enum {
        kLayoutNo = 1,
        kLayoutStock = 2,
        kLayoutQty = 3,
        kLayoutUtil = 4,
        kLayoutCost = 5,
        kLayoutParts = 6,
        kLayoutOffcuts = 7,
        // Lies just past the seven columns locked for this grid; a click here applies the accept
        // flags.
        kLayoutConfirm = 8
    };

    explicit CSummaryPage(CSSheet& sheet);
    ~CSummaryPage() override;

    bool DoDataExchange(bool store) override;
    // A new result takes the same path as a normal refresh, so grids and totals change together.
    void OnResultChanged() override { DoDataExchange(false); }
    void UpdateTotals();
    void FillLayoutGrid();
    void FillRingGrid();
    void FillStockGrid();

    void OnLayoutCellButton(int row, int col);
    void ApplyAcceptFlags();
    void OnLayoutRowChanged();
    void OnRingRowChanged();
    void OnUpdateInventory();

    CSGridWnd* LayoutGrid() const { return m_layouts; }
    CSGridWnd* RingGrid() const { return m_rings; }
    CSGridWnd* StockGrid() const { return m_stocks; }
    // Null until OnInitDialog has created the fields.
    QLineEdit* TotalField(Field field) const { return m_fields[field]; }
    QPushButton* UpdateInventoryButton() const { return m_updateInventory; }
    QLabel* AreaCaption() const { return m_areaCaption; }
    QLabel* WeightCaption() const { return m_weightCaption; }

protected:
    bool OnInitDialog() override;

private:
    CSGridWnd* MakeGrid(const QString& layout, int readOnlyCols);
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);
    void ShowUnitCaptions();

    double m_materialCost = 0.0;
    std::int64_t m_sheetCount = 0;
    double m_scrapArea = 0.0;
    double m_utilization = 0.0;
    double m_stockWeight = 0.0;
    double m_partsWeight = 0.0;
    std::int64_t m_partsLeft = 0;
    int m_partsCut = 0;
    double m_stockArea = 0.0;
    double m_partsArea = 0.0;

    // Owned by Qt through their parent widgets, so the destructor does not delete them. A null
    // m_layouts also tells that the page is not built yet.
    CSGridWnd* m_layouts = nullptr;
    CSGridWnd* m_rings = nullptr;
    CSGridWnd* m_stocks = nullptr;
    QLineEdit* m_fields[kFieldCount] = {};
    QLineEdit* m_timeText = nullptr;
    QLabel* m_areaCaption = nullptr;
    QLabel* m_weightCaption = nullptr;
    QPushButton* m_updateInventory = nullptr;
};
