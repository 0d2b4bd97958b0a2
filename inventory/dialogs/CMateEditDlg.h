#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"
#include "inventory/dialogs/CGridRowsSnapshot.h"

#include <QString>

class CsMateDb;
class CSGridWnd;

// "Material Library...": the whole material library in one table (name,
// code, density, cost per kg, minimum offcut length and width). OK writes
// the table back into the library when it was edited; the code in use by
// the calling dialog can be neither deleted nor edited.
class CMateEditDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 301;

    static constexpr int kGridControlId = 1000;
    enum EColumn { kColName = 1, kColCode, kColDensity, kColCost, kColMinLength, kColMinWidth };

    CMateEditDlg(CsMateDb& library, QString protectedCode, QWidget* parent = nullptr);

    CSGridWnd* Grid() const { return m_grid; }

    // OK: the table is read back (when modified) and the dialog closes.
    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void FillGrid();
    // False when the cell being edited refuses its text: the dialog stays open.
    bool ReadGrid();
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);
    void OnGridRowsDeleting();
    void OnGridRowAppended();

    CSGridWnd* m_grid = nullptr;
    CsMateDb& m_library;
    QString m_protectedCode;
    CGridRowsSnapshot m_snapshot;
};
