#pragma once

#include "app/pages/CSPage.h"

#include <QList>
#include <QStringList>
#include <vector>

class CCustomColSettingsInfo;
struct CCsvTemplate;
class CSGridWnd;
class CsStockRec;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Page 0 of the sheet: the job's stock plates, its default material and
// thickness, the margin mode and the imports from the inventory and CSV.
class CStockPage : public CSPage {
    Q_OBJECT
public:
    enum Col {
        kName = 1,
        kLength = 2,
        kWidth = 3,
        kQty = 4,
        kCost = 5,
        kMaterial = 6,
        kThk = 7,
        kLeftMargin = 8,
        kRightMargin = 9,
        kTopMargin = 10,
        kBottomMargin = 11,
        kCustomFirst = 12,
        kCustomLast = 15,
        kPriority = 16,
        kLocation = 17,
        kRemarks = 18
    };

    // `customColumns`: the names of the stock table's custom columns.
    CStockPage(CSSheet& sheet, const CCustomColSettingsInfo& customColumns);
    ~CStockPage() override;

    CSGridWnd* Grid() const { return m_grid; }
    QLineEdit* DefaultMaterialField() const { return m_defaultMaterial; }
    QLineEdit* DefaultThicknessField() const { return m_defaultThickness; }

    bool DoDataExchange(bool store) override;
    void ApplyStockCustomColumns();
    void ApplyMarginColumns();
    bool ValidateStockGrid();
    void StoreStockGrid();
    void FillStockGrid();

    void OnSelectMaterial();
    void OnStockMargins();
    void OnImportFromInventory();
    // The inventory import after the user picked `records`.
    void ImportStockRecords(const std::vector<CsStockRec>& records);
    void OnImportCsv();
    CCsvTemplate GetStockCsvTemplate() const;
    void ImportCsvRows(const QList<QStringList>& rows);
    // What follows the dialogs once they ended with OK.
    void OnMaterialChosen();
    void ApplyMarginMode(int mode);

protected:
    bool OnInitDialog() override;

private:
    void ShowMaterialColumns();
    void FitRemarksColumn();
    bool IsStockRowUsed(int row) const;
    void ApplyMarginModeToCells(int mode);

    const CCustomColSettingsInfo& m_customColumns;
    CSGridWnd* m_grid = nullptr;
    QLineEdit* m_defaultMaterial = nullptr;
    QLineEdit* m_defaultThickness = nullptr;
    QCheckBox* m_stockCost = nullptr;
};
