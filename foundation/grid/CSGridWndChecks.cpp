// Column checks and the column widths kept in the profile.
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"

#include <QHash>

namespace {
const QString kGridSection = QStringLiteral("Grid");

// A whole number written in a profile list; false for anything else.
bool ReadListInt(const QString& text, int& out) {
    // On failure toInt leaves 0 in out, so callers must look at the result and not at the number.
    bool ok = false;
    out = text.trimmed().toInt(&ok);
    return ok;
}
} // namespace

void CSGridWnd::FocusCell(int row, int col) {
    SetCurrentCell(row, col, true);
    setFocus();
}

bool CSGridWnd::CheckColNotEmpty(int col, RowExcuse excuse, bool show) {
    // A table with a single row is not checked at all.
    if (!IsValidCol(col) || GetRowCount() < 2)
        return false;
    const QString heading = GetValueRowCol(0, col).trimmed();
    for (int r = 1; r <= GetRowCount(); ++r) {
        if (!GetValueRowCol(r, col).isEmpty())
            continue;
        // The excuse is optional. IsRowEmpty fits its signature and lets rows pass that are blank
        // throughout.
        if (excuse && excuse(*this, r))
            continue;
        if (show) {
            FocusCell(r, col);
            ShowMessageBox(
                QStringLiteral("Error : Row %1 is empty. %2 cannot be empty.").arg(r).arg(heading));
        }
        return true;
    }
    return false;
}

bool CSGridWnd::IsRowEmpty(CSGridWnd& grid, int row) {
    // Text still in the editor is stored first so that it counts as content.
    grid.StoreCurrentCell();
    for (int c = 1; c <= grid.GetColCount(); ++c) {
        if (grid.IsColHidden(c))
            continue;
        const EGridControl control = grid.GetStyleRowCol(row, c).GetControl();
        // A check box holds a stored 1 or 0 and a button is no entry, so neither makes a row count
        // as filled.
        if (control == EGridControl::PushButton || IsCheckBoxControl(control))
            continue;
        if (!grid.GetValueRowCol(row, c).trimmed().isEmpty())
            return false;
    }
    return true;
}

bool CSGridWnd::CheckColUnique(int col, bool show) {
    if (!IsValidCol(col))
        return false;
    StoreCurrentCell();
    // The first pair (i, j) in row order: the earliest row that has a later
    // twin, and the first such twin.
    QHash<QString, int> firstRow;
    // Rows count from 1, so 0 stands for no pair found yet.
    int bestI = 0, bestJ = 0;
    QHash<QString, int> firstTwin;
    for (int r = 1; r <= GetRowCount(); ++r) {
        // Outer spaces and case do not count, so " Oak" and "oak" are duplicates; blank cells
        // never are.
        const QString key = GetValueRowCol(r, col).trimmed().toCaseFolded();
        if (key.isEmpty())
            continue;
        auto it = firstRow.find(key);
        if (it == firstRow.end()) {
            firstRow.insert(key, r);
            continue;
        }
        // Third and later copies are passed over: their first row is the same, and the pair
        // already has its nearest twin.
        if (firstTwin.contains(key))
            continue;
        firstTwin.insert(key, r);
        // For A, B, B, A the pair (2, 3) is found first. Row 4 then repeats row 1, and as 1 is
        // less than 2 the pair becomes (1, 4); the message names rows 1 and 4 and the focus goes
        // to row 4.
        if (bestI == 0 || it.value() < bestI) {
            bestI = it.value();
            bestJ = r;
        }
    }
    if (bestI == 0)
        return false;
    if (show) {
        FocusCell(bestJ, col);
        ShowMessageBox(QStringLiteral("Duplicates not allowed. %1 of Row %2 and Row %3 are same.")
                           .arg(GetValueRowCol(0, col))
                           .arg(bestI)
                           .arg(bestJ));
    }
    return true;
}

bool CSGridWnd::CheckColQuantities(int col, bool show) {
    if (!IsValidCol(col))
        return false;
    StoreCurrentCell();
    for (int r = 1; r <= GetRowCount(); ++r) {
        // The maximum is a style of the cell, so the check goes cell by cell and passes those
        // without one.
        if (!GetStyleRowCol(r, col).quantityMax)
            continue;
        const QString problem = GetValueProblem(r, col, GetValueRowCol(r, col));
        if (problem.isEmpty())
            continue;
        if (show) {
            FocusCell(r, col);
            ShowMessageBox(problem, MsgButtons::Ok, MsgIcon::Warning);
        }
        return true;
    }
    return false;
}

bool CSGridWnd::CheckColNumbers(int col, bool show) {
    if (!IsValidCol(col) || IsColHidden(col))
        return false;
    StoreCurrentCell();
    for (int r = 1; r <= GetRowCount(); ++r) {
        // Unlike the quantity check there is no test here for a limit on the cell; that is left to
        // GetNumberLimitProblem.
        const QString problem = GetNumberLimitProblem(r, col, GetValueRowCol(r, col));
        if (problem.isEmpty())
            continue;
        if (show) {
            FocusCell(r, col);
            ShowMessageBox(problem, MsgButtons::Ok, MsgIcon::Warning);
        }
        return true;
    }
    return false;
}

void CSGridWnd::SetColWidthKeepModified(int col, int width) {
    // Setting a width can raise the flag, and widths read from the profile are no change to the
    // table. The member is put back directly, without going through SetModifiedFlag.
    const bool modified = m_modified;
    SetColWidth(col, width);
    m_modified = modified;
}

void CSGridWnd::ApplyCornerColour() {
    // Red is in the lowest byte: 0x00C0A080 gives rgb(128, 160, 192). The corner is a button of
    // its own in Qt's table view, so it is coloured by style sheet as well as by the style of cell
    // (0, 0).
    const quint32 c = GetStyleRowCol(0, 0).interior.value_or(kGridCornerColour);
    setStyleSheet(QStringLiteral("QTableCornerButton::section { background-color: rgb(%1, %2, %3); }")
                      .arg(c & 0xFF)
                      .arg((c >> 8) & 0xFF)
                      .arg((c >> 16) & 0xFF));
}

void CSGridWnd::LoadColumnLayout(const QString& layoutName) {
    // The name is kept for SaveColumnLayout, which the destructor calls; an empty one turns saving
    // off.
    m_layoutName = layoutName.trimmed();
    if (m_layoutName.isEmpty()) {
        Redraw();
        return;
    }
    // Protection is lifted so that the corner's style can be set, and must be on again before
    // returning. The early return above comes before this for that reason.
    SetReadOnlyProtection(false);
    CGridStyle corner;
    corner.SetInterior(kGridCornerColour);
    SetStyleRange(CGridRange::Cell(0, 0), corner);
    ApplyCornerColour();
    const QStringList names =
        GetProfileString(kGridSection, m_layoutName + QStringLiteral("Name")).split(',');
    const QStringList widths =
        GetProfileString(kGridSection, m_layoutName + QStringLiteral("Width")).split(',');
    // Names and widths are paired by position, and entries beyond the shorter list are ignored. An
    // empty profile text splits into one empty entry, which ReadListInt rejects, so the widths
    // stay as they are.
    for (int i = 0; i < int(names.size()) && i < int(widths.size()); ++i) {
        int col = 0, width = 0;
        // Damaged entries are skipped: a width that is no positive number would
        // make its column vanish.
        if (!ReadListInt(names[i], col) || !IsValidCol(col) || !ReadListInt(widths[i], width) || width <= 0)
            continue;
        SetColWidthKeepModified(col, std::min(width, 10000));
    }
    SetReadOnlyProtection(true);
    Redraw();
}

void CSGridWnd::SaveColumnLayout() {
    if (m_layoutName.isEmpty())
        return;
    QStringList widths, names;
    for (int c = 1; c <= GetColCount(); ++c) {
        // Hidden columns are left out, and the column numbers are saved beside the widths to keep
        // the pairs right: with column 2 of 3 hidden, the names are "1,3" and the second width
        // goes back to column 3.
        if (IsColHidden(c))
            continue;
        widths << QString::number(GetColWidth(c));
        names << QString::number(c);
    }
    WriteProfileString(kGridSection, m_layoutName + QStringLiteral("Width"), widths.join(','));
    WriteProfileString(kGridSection, m_layoutName + QStringLiteral("Name"), names.join(','));
}
