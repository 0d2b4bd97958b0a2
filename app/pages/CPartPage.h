#pragma once

#include "app/pages/CSPage.h"
#include "foundation/grid/GridTypes.h"
#include "model/CRing.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <cstdint>

class CCustomColSettingsInfo;
struct CCsvTemplate;
class CSGridWnd;
class QPushButton;

// The Disc and Rings pages: one grid layout, one set of rules; the kind of
// entry handled and a few texts tell them apart.
class CPartPage : public CSPage {
    Q_OBJECT
public:
    // Grid columns.
    enum Col {
        kName = 1,
        kOd = 2,
        kId = 3,
        kQty = 4,
        kMaterial = 5,
        kThk = 6,
        kValue = 7,
        kPriority = 8,
        kCustomFirst = 9,
        kCustomLast = 16,
        kArea = 17,
        kRemarks = 18
    };

    // `customColumns`: the names of the part table's custom columns.
    CPartPage(CSSheet& sheet, EPartKind kind, const CCustomColSettingsInfo& customColumns);
    ~CPartPage() override;

    bool IsRingPage() const { return m_kind == EPartKind::Ring; }
    CSGridWnd* Grid() const { return m_grid; }

    bool DoDataExchange(bool store) override;
    void ApplyPartCustomColumns();

    bool ValidatePartGrid();
    void StorePartGrid();
    void FillPartGrid();
    void MarkRowFit(int row);

    // Button commands.
    void OnCombine();
    void OnAutoName();
    void OnImportCsv();
    CCsvTemplate GetPartCsvTemplate() const;
    // The rows the import dialog returned, one value per template field.
    void ImportCsvRows(const QList<QStringList>& rows);
    // Gives every row the name the pattern makes of it.
    void ApplyNamePattern(const QString& pattern);

    QPushButton* CombineButton() const { return m_combine; }
    QPushButton* ImportButton() const { return m_import; }

protected:
    bool OnInitDialog() override;

private:
    void ShowMaterialColumns();
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);
    bool IsPartRowUsed(int row) const;
    QSet<QString> OtherKindNames() const;
    bool RowNameClashes(int row, const QSet<QString>& otherKindNames);

    EPartKind m_kind;
    const CCustomColSettingsInfo& m_customColumns;
    CSGridWnd* m_grid = nullptr;
    QPushButton* m_combine = nullptr;
    QPushButton* m_autoName = nullptr;
    QPushButton* m_import = nullptr;
};
