#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"
#include "inventory/CsvFieldRule.h"
#include "inventory/dialogs/CGridRowsSnapshot.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class CAnulexDoc;
class CsStockDb;
class CSGridWnd;
class QLabel;
class QPushButton;

// What the stock inventory dialog asks of the CSV import settings dialog.
struct CStockCsvRequest {
    QStringList fieldNames;
    QStringList samples;
    QString title;
    QString path;
    QString section;
    int minColumns = 3;
    std::vector<CCsvFieldRule> rules; // one per field: what its values must be
};
// Runs the CSV import for a request; true after OK, with one list per
// accepted line holding the field values in order.
using StockCsvImporter = std::function<bool(const CStockCsvRequest& request, QList<QStringList>& rows)>;

// "Inventory...": the stock file's records in one table. In management mode
// the records are maintained (rows added, deleted, edited, or the whole list
// replaced by a CSV import); in selection mode plates are only picked, one by
// one in the "Sel" column, by material and thickness with a double click, or
// for the job it is given with "Auto Select Stocks". OK writes the table back
// into the document's records when it was edited; saving is the caller's.
class CStockEditDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 302;

    static constexpr int kGridControlId = 1001;
    enum EColumn {
        kColId = 1,
        kColName,
        kColType,
        kColLength,
        kColWidth,
        kColQuantity,
        kColMaterial,
        kColThickness,
        kColCost,
        kColLocation,
        kColReorderLevel,
        kColReorderQuantity,
        kColLeftMargin,
        kColRightMargin,
        kColTopMargin,
        kColBottomMargin,
        kColDensity,
        kColDate,
        kColN1,
        kColN4 = kColN1 + 3,
        kColSelected,
        kColT2,
        kColT7 = kColT2 + 5,
        kColRemarks,
    };

    // `job` is the job plates are selected for (null: no automatic selection).
    CStockEditDlg(CsStockDb& stock, bool selectionMode, const CAnulexDoc* job = nullptr,
                  QWidget* parent = nullptr);

    bool IsSelectionMode() const { return m_selectionMode; }
    CSGridWnd* Grid() const { return m_grid; }
    QPushButton* ImportButton() const { return m_import; }
    QPushButton* AutoSelectButton() const { return m_autoSelect; }
    QLabel* HintLabel() const { return m_hint; }

    // OK: the table is read back (when modified) and the dialog closes.
    void accept() override;

    // Records -> table, clearing the table's modified flag.
    void FillGrid();
    // Table -> records when the table was modified; false when the cell being
    // edited refuses its text, or (editing the inventory) when a number is
    // beyond what its field holds.
    bool ReadGrid();

    // The CSV fields of an inventory import with their samples and target
    // columns; the number of targets.
    static int GetCsvTemplate(QStringList& names, QStringList& samples, std::vector<int>& targets);
    // What each of those fields must hold: lengths in the user's unit (length
    // and width at least 0.1 mm), the quantity a whole number within the
    // record's 0..65535, the cost a number a single-precision field holds.
    static std::vector<CCsvFieldRule> GetCsvFieldRules();
    // The import the dialog runs: the CSV import settings dialog unless it
    // is given another.
    void SetCsvImporter(StockCsvImporter importer) { m_importer = std::move(importer); }

    void OnAutoSelectStocks();
    void OnImportCsv();

protected:
    bool OnInitDialog() override;

private:
    void ShowCustomColumns();
    void SetupMode();
    void EnableAutoSelect();
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);
    void OnGridDblClk();
    void OnGridRowAppended();
    void ImportRows(const QList<QStringList>& rows);
    // A length or number column holds a value beyond its limit: shown.
    bool HasRefusedNumber();

    CSGridWnd* m_grid = nullptr;
    CsStockDb& m_stock;
    bool m_selectionMode;
    const CAnulexDoc* m_job;
    StockCsvImporter m_importer;
    QPushButton* m_import = nullptr;
    QPushButton* m_autoSelect = nullptr;
    QLabel* m_hint = nullptr;
    CGridRowsSnapshot m_snapshot;
};
