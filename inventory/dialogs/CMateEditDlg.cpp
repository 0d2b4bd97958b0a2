/*
 * Edits the material records in a grid and replaces the library's list on OK. FillGrid writes the
 * records into the cells, and ReadGrid builds a new list from them when the grid's modified flag
 * is set. Code that fills cells by itself therefore clears the flag afterwards, and the snapshot
 * tells OnGridRowAppended when that loses no edit. The protected code is guarded in two places:
 * FillGrid makes its cell read-only, and OnGridRowsDeleting refuses to delete its row.
 */
#include "inventory/dialogs/CMateEditDlg.h"

#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/DecimalText.h"
#include "foundation/util/CUiServices.h"
#include "inventory/CsMateDb.h"
#include "inventory/dialogs/FloatText.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

const char kLayoutName[] = "IDR_DB_MATE_OGL";
const char kProtectedDeleteText[] = "Current Selected material cannot be deleted";
constexpr quint32 kProtectedColour = GridRgb(0, 255, 255);

float CellNumber(const CSGridWnd& grid, int row, int col) {
    return static_cast<float>(ParseDouble(grid.GetValueRowCol(row, col)));
}

} // namespace

CMateEditDlg::CMateEditDlg(CsMateDb& library, QString protectedCode, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_library(library), m_protectedCode(std::move(protectedCode)) {
    setWindowTitle(QStringLiteral("Material Library..."));
    m_grid = new CSGridWnd(this, kGridControlId);
    m_grid->setWindowTitle(QString::fromLatin1(kLayoutName));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMateEditDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMateEditDlg::reject);
    connect(m_grid, &CSGridWnd::GridNotify, this, &CMateEditDlg::OnGridNotify);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    resize(720, 360);
}

bool CMateEditDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    m_grid->Initialize(QString::fromLatin1(kLayoutName));
    m_grid->SetAllowPasteAddRows(true);
    m_grid->SetColLength(kColMinLength);
    m_grid->SetColLength(kColMinWidth);
    FillGrid();
    m_grid->SetCurrentCell(1, 1);
    m_grid->setFocus();
    return true;
}

void CMateEditDlg::FillGrid() {
    {
        CSGridParamLock lock(*m_grid);
        const int rows = static_cast<int>(m_library.materials.size());
        m_grid->SetRowCount(rows);
        for (int r = 1; r <= rows; ++r) {
            const CsMaterialRec& m = m_library.materials[static_cast<std::size_t>(r - 1)];
            m_grid->SetValueRange(CGridRange::Cell(r, kColName), m.name);
            m_grid->SetValueRange(CGridRange::Cell(r, kColCode), m.code);
            m_grid->SetValueRange(CGridRange::Cell(r, kColDensity), FloatText(m.density));
            m_grid->SetValueRange(CGridRange::Cell(r, kColCost), FloatText(m.costPerKg));
            m_grid->SetValueRange(CGridRange::Cell(r, kColMinLength), FloatText(m.minOffcutLength));
            m_grid->SetValueRange(CGridRange::Cell(r, kColMinWidth), FloatText(m.minOffcutWidth));
            // The test is repeated for each record, so if two share the protected code both cells
            // are locked. The other cells of the row stay editable.
            if (m.code == m_protectedCode) {
                CGridStyle style;
                style.SetReadOnly(true).SetInterior(kProtectedColour);
                m_grid->SetStyleRange(CGridRange::Cell(r, kColCode), style);
            }
        }
    }
    // Filling the cells is no edit by the user. The flag is cleared and the snapshot taken
    // together, so both describe the same state of the grid.
    m_grid->SetModifiedFlag(false);
    m_snapshot.Take(*m_grid);
    m_grid->Redraw();
}

bool CMateEditDlg::ReadGrid() {
    // An unmodified grid counts as success: accept closes the dialog and the library keeps its
    // list as it is.
    if (!m_grid->GetModifiedFlag())
        return true;
    // Must come before the loop, which reads the cells' stored values and would otherwise miss the
    // text still being typed.
    if (!m_grid->StoreCurrentCell())
        return false;
    std::vector<CsMaterialRec> materials;
    for (int r = 1; r <= m_grid->GetRowCount(); ++r) {
        CsMaterialRec m;
        m.name = m_grid->GetValueRowCol(r, kColName);
        m.code = m_grid->GetValueRowCol(r, kColCode);
        // An emptied cell reads as 0, not as the record's default.
        m.density = CellNumber(*m_grid, r, kColDensity);
        m.costPerKg = CellNumber(*m_grid, r, kColCost);
        m.minOffcutLength = CellNumber(*m_grid, r, kColMinLength);
        m.minOffcutWidth = CellNumber(*m_grid, r, kColMinWidth);
        materials.push_back(m);
    }
    // The list is replaced in one step after the last row is read. Deleted rows are simply absent
    // from it, and the order is that of the grid.
    m_library.materials = std::move(materials);
    return true;
}

void CMateEditDlg::accept() {
    EnsureInitialized();
    if (!ReadGrid())
        return;
    CBoldFontDlg::accept();
}

void CMateEditDlg::OnGridNotify(CSGridWnd*, EGridNotify what) {
    if (what == EGridNotify::RowsDeleting)
        OnGridRowsDeleting();
    else if (what == EGridNotify::RowAppended)
        OnGridRowAppended();
}

void CMateEditDlg::OnGridRowsDeleting() {
    // Every selected range is looked at, since the grid deletes them all.
    for (const CGridRowSpan& span : m_grid->GetSelectedRowSpans()) {
        // The span is cut to the rows that exist: 0 to 9 in a grid of 4 rows checks rows 1 to 4,
        // leaving out the header row 0.
        const int last = std::min(span.last, m_grid->GetRowCount());
        for (int r = std::max(span.first, 1); r <= last; ++r) {
            if (m_grid->GetValueRowCol(r, kColCode) == m_protectedCode) {
                ShowMessageBox(QString::fromLatin1(kProtectedDeleteText));
                m_grid->SetGridDeleteAllowed(false);
                return;
            }
        }
    }
}

void CMateEditDlg::OnGridRowAppended() {
    int row = 0, col = 0;
    if (!m_grid->GetCurrentCell(row, col))
        return;
    // Row 1 has only the header above it, so there is nothing to copy. Name and code are not
    // copied for later rows either.
    if (row >= 2) {
        CSGridParamLock lock(*m_grid);
        // A new material starts with the numbers of the one above it.
        for (int c = kColDensity; c <= kColMinWidth; ++c)
            m_grid->SetValueRange(CGridRange::Cell(row, c), m_grid->GetValueRowCol(row - 1, c));
    }
    // A new row left untouched is not read back on OK; edits made before the
    // append still are.
    if (m_snapshot.Matches(*m_grid, row - 1)) {
        // With 3 materials and a row 4 appended, rows 1 to 3 are compared with the 3 digests. If
        // they agree, 4 digests are taken for the next append. If row 2 was edited, the flag stays
        // set and the old 3 digests stay too, so the next append, asking about 4 rows, fails on
        // the count and the edit remains marked.
        m_grid->SetModifiedFlag(false);
        m_snapshot.Take(*m_grid);
    }
    m_grid->Redraw();
}
