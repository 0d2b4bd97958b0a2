// Row deletion, appending, paste, cut and copy of CSGridWnd.
#include "foundation/grid/CGridControl.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/CUiServices.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

// Every selected whole row once, in ascending order, however the ranges
// overlap or were picked.
std::vector<int> CSGridWnd::MergedSelectedRows() const {
    std::vector<int> rows;
    for (const CGridRowSpan& span : GetSelectedRowSpans()) {
        // Clamping to 1 and GetRowCount() drops the heading row and anything past the end. Spans
        // 3-5 and 4-6 give 3, 4, 5, 4, 5, 6, which the sort and unique below turn into 3, 4, 5, 6.
        for (int r = std::max(span.first, 1); r <= std::min(span.last, GetRowCount()); ++r)
            rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool CSGridWnd::CanDeleteSelectedRows() {
    if (IsReadOnly() || !m_allowDeleteRows)
        return false;
    const std::vector<CGridRowSpan> spans = GetSelectedRowSpans();
    if (spans.empty() || spans.front().first <= 0)
        return false;
    // Selecting all rows is refused here, whereas DeleteSelectedRows called directly accepts it
    // and leaves one row.
    if (m_keepOneRow && int(MergedSelectedRows().size()) >= GetRowCount()) {
        ShowMessageBox(QStringLiteral("Cannot Delete Last Row"));
        return false;
    }
    return true;
}

void CSGridWnd::OnEditDelete() {
    if (CanDeleteSelectedRows())
        DeleteSelectedRows();
    else if (!IsReadOnly())
        ShowMessageBox(QStringLiteral("To delete row, select it by clicking on the 1st column"));
}

void CSGridWnd::RemoveRowSet(const std::vector<int>& rows) {
    ForgetAppendedRows();
    BeginTransaction(QStringLiteral("Delete Rows"));
    LockUpdate(true);
    // Bottom-up, one run of neighbouring rows at a time, so row numbers stay valid.
    size_t end = rows.size();
    while (end > 0) {
        size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        RemoveRows(rows[begin], rows[end - 1]);
        end = begin;
    }
    // The one cleared row a table keeps belongs to the deletion, so that
    // one undo step takes both back.
    if (m_keepOneRow && GetRowCount() == 0)
        SetRowCount(1);
    LockUpdate(false);
    CommitTransaction();
    Redraw();
}

bool CSGridWnd::DeleteSelectedRows() {
    if (IsReadOnly())
        return false;
    const std::vector<CGridRowSpan> spans = GetSelectedRowSpans();
    if (spans.empty() || spans.front().first <= 0)
        return false;
    const std::vector<int> rows = MergedSelectedRows();
    if (rows.empty())
        return false;
    SetGridDeleteAllowed(true);
    Notify(EGridNotify::RowsDeleting);
    if (!GridDeleteAnswer())
        return true;
    if (!StoreCurrentCell())
        return true;
    RemoveRowSet(rows);
    Notify(EGridNotify::RowsDeleted);
    return true;
}

void CSGridWnd::OnInsertRow() {
    ShowMessageBox(QStringLiteral("Insert Not Allowed"));
}

void CSGridWnd::OnAppendRow() {
    if (IsReadOnly() || !m_allowAppendRow)
        return;
    if (!StoreCurrentCell())
        return;
    const bool wasModified = m_modified;
    SetRowCount(GetRowCount() + 1);
    MoveCurrentCell(kGridMoveFirstCol);
    MoveCurrentCell(kGridMoveLastRow);
    Notify(EGridNotify::RowAppended);
    NoteAppendedRow(wasModified);
}

void CSGridWnd::SetModifiedFlag(bool modified) {
    m_modified = modified;
    // Setting the flag keeps the run, because untouched rows are recognised by their values and
    // not by the flag.
    if (!modified)
        ForgetAppendedRows();
}

QStringList CSGridWnd::RowValues(int row) const {
    QStringList values;
    for (int c = 1; c <= GetColCount(); ++c)
        values << GetValueRowCol(row, c);
    return values;
}

void CSGridWnd::ForgetAppendedRows() {
    m_appended.clear();
    m_baseKnown = false;
    m_baseRows.clear();
}

// Appending to an unmodified table of 5 rows starts a run at row 6 and copies rows 1 to 5 as the
// base; the next append, row 7, joins the run and leaves the base alone. If the table was already
// modified, no base is kept and the flag can't be cleared later.
void CSGridWnd::NoteAppendedRow(bool wasModified) {
    const int row = GetRowCount();
    // A row appended below another one of the run extends it; any other starts a new run.
    if (m_appended.empty() || m_appended.back().row != row - 1) {
        ForgetAppendedRows();
        m_baseKnown = !wasModified;
        for (int r = 1; m_baseKnown && r < row; ++r)
            m_baseRows.push_back(RowValues(r));
    }
    m_appended.push_back({row, RowValues(row)});
}

// Works upwards from the last row and stops at the first changed one: with rows 6 and 7 appended
// and only 6 edited, row 7 goes, row 6 stays and the result is 1.
int CSGridWnd::DropUntouchedAppendedRows() {
    if (!StoreCurrentCell())
        return 0;
    int dropped = 0;
    while (!m_appended.empty() && GetRowCount() > 1) {
        const int row = m_appended.back().row;
        // If the last noted row is no longer the table's last, rows were added or removed by other
        // means and nothing more is dropped.
        if (row != GetRowCount() || RowValues(row) != m_appended.back().values)
            break;
        // Taken off the list first: the removal's notices may reach an owner
        // that clears the flag, and with it the list.
        m_appended.pop_back();
        RemoveRows(row, row);
        ++dropped;
    }
    if (dropped == 0)
        return 0;
    if (m_appended.empty() && m_baseKnown && GetRowCount() == int(m_baseRows.size())) {
        bool same = true;
        for (int r = 1; same && r <= GetRowCount(); ++r)
            same = RowValues(r) == m_baseRows[size_t(r - 1)];
        if (same)
            SetModifiedFlag(false);
    }
    Redraw();
    return dropped;
}

bool CSGridWnd::PasteAddingRows() {
    if (!m_allowPasteAddRows)
        return false;
    const int cols = GetColCount();
    const int limit = GetPasteRowLimit();
    // The higher limit holds for this paste only; the previous one is put back below.
    SetPasteRowLimit(kGridPasteRowLimit);
    bool pasted = false;
    {
        // Pasted texts are in the user's units; the conversion is on for this paste only.
        CPasteConversionScope conversion;
        pasted = PasteText(QGuiApplication::clipboard()->text());
    }
    SetPasteRowLimit(limit);
    // A paste wider than the table may add columns, which are cut off again: with 4 columns before
    // and 6 after, 5 and 6 are removed.
    if (pasted && GetColCount() > cols)
        RemoveCols(cols + 1, GetColCount());
    Redraw();
    return pasted;
}

bool CSGridWnd::CutIfAllowed() {
    // Cutting follows the paste permission, not the one for deleting rows.
    if (!m_allowPasteAddRows)
        return false;
    return CGridView::CutCells();
}

bool CSGridWnd::CopyCells() {
    return CGridView::CopyCells();
}
