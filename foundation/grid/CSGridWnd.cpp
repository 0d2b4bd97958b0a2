/*
 * Adapts the general grid view to the program's tables: it loads a named layout, gives columns
 * their cell kinds, passes the view's hooks on as notifications and handles Tab, Delete and
 * Ctrl+F. The hooks end in Notify, which emits GridNotify synchronously, so a handler can move the
 * cell or change the table before the hook returns. Process-wide depth counters stop such calls
 * from sending the same kind of notification again. The column setters only put styles on ranges;
 * the cell controls and the column checks read them later. When Tab appends a row, the parent is
 * told first and the row is recorded afterwards.
 */
#include "foundation/grid/CSGridWnd.h"

#include "foundation/grid/CGridControl.h"
#include "foundation/grid/CGridLayout.h"
#include "foundation/grid/GridEditKeys.h"
#include "foundation/install/MissingService.h"

#include <QKeyEvent>

namespace {
// Process-wide, as one grid operation runs at a time: the re-entrancy
// counters of RowChanged/CellMoved (one group) and of CellChanging.
int g_cellMovedDepth = 0;
int g_cellChangingDepth = 0;

// Counts one level of a notification group for the lifetime of the object.
class DepthGuard {
public:
    // Holds a reference, so the counter itself is raised, and the destructor lowers it again on
    // every way out of the scope.
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }

private:
    int& m_depth;
};
} // namespace

int GetLayoutColumnHeadings(const QString& layoutName, QStringList& headings) {
    CGridLayout layout;
    if (LoadGridLayout(layoutName, layout)) {
        for (const CGridLayoutColumn& col : layout.columns) {
            if (!col.heading.isEmpty())
                headings << col.heading;
        }
    }
    return int(headings.size());
}

CSGridWnd::CSGridWnd(QWidget* parent, int controlId) : CGridView(parent), m_controlId(controlId) {}

CSGridWnd::~CSGridWnd() {
    // The widths must be read here, while the CGridView part still exists. Nothing is written
    // unless LoadColumnLayout has set a layout name.
    SaveColumnLayout();
}

void CSGridWnd::Initialize(const QString& layoutName, bool translate) {
    // A layout is applied once. The flag is set only after a successful load, so a call that found
    // no name or no layout can be repeated.
    if (m_hasLayout)
        return;
    if (!layoutName.isEmpty())
        setWindowTitle(layoutName);
    const QString name = windowTitle();
    if (name.isEmpty())
        return;
    CGridLayout layout;
    if (!LoadGridLayout(name, layout))
        return;
    ApplyGridLayout(*this, layout);
    if (translate)
        TranslateHeadings();
    m_hasLayout = true;
    // Applying the layout and writing headings may have raised the flag through OnDataModified; a
    // grid that has just been laid out starts unmodified.
    m_modified = false;
}

void CSGridWnd::TranslateHeadings() {
    for (int c = 1; c <= GetColCount(); ++c) {
        const QString heading = GetValueRowCol(0, c).trimmed();
        if (heading.isEmpty())
            continue;
        bool found = false;
        const QString shown = TranslateGridHeading(heading, &found);
        // Only a heading that was found is written, so an unknown one keeps its stored text, outer
        // spaces included. Calling this twice would look up headings that are already translated.
        if (found)
            Model().SetValue(0, c, shown);
    }
}

void CSGridWnd::Notify(EGridNotify what) {
    emit GridNotify(this, what);
}

void CSGridWnd::OnDataModified() {
    SetModifiedFlag(true);
}

// ---- cell kinds

void CSGridWnd::SetColReadOnly(int col, bool readOnly) {
    CGridStyle s;
    s.SetReadOnly(readOnly).SetInterior(readOnly ? kGridReadOnlyGrey : kGridWhite);
    SetStyleRange(CGridRange::Cols(col, col), s);
}

void CSGridWnd::SetRangeUnitKind(const CGridRange& range, const QString& kind) {
    CGridStyle s;
    // Control and attribute belong together: CGxUnitValCtrl takes the unit from the attribute and
    // falls back to Length without it.
    s.SetControl(EGridControl::UnitVal)
        .SetUserAttribute(kUnitKindAttribute, kind)
        .SetAlign(EGridAlign::Right);
    SetStyleRange(range, s);
}

void CSGridWnd::SetColUnitKind(int col, const QString& kind) {
    SetRangeUnitKind(CGridRange::Cols(col, col), kind);
}

void CSGridWnd::SetColsUnitKind(int first, int last, const QString& kind) {
    SetRangeUnitKind(CGridRange::Cols(first, last), kind);
}

void CSGridWnd::SetColLength(int col) {
    SetColUnitKind(col, QStringLiteral("Length"));
}

void CSGridWnd::SetColQuantity(int col, std::int64_t max) {
    CGridStyle s;
    s.quantityMax = max;
    SetStyleRange(CGridRange::Cols(col, col), s);
}

void CSGridWnd::SetColNumberLimit(int col, double limit) {
    CGridStyle s;
    // The limit also changes how a unit cell reads text: CGxUnitValCtrl then keeps a number such
    // as "1e999" as typed, so that CheckColNumbers can find it.
    s.numberLimit = limit;
    SetStyleRange(CGridRange::Cols(col, col), s);
}

void CSGridWnd::SetCellChoiceList(int row, int col, const QStringList& choices) {
    CGridStyle s;
    s.SetControl(EGridControl::DropDownList).SetChoiceList(JoinChoiceList(choices));
    SetStyleRange(CGridRange::Cell(row, col), s);
}

void CSGridWnd::SetColChoiceList(int col, const QStringList& choices) {
    CGridStyle s;
    s.SetControl(EGridControl::DropDownList).SetChoiceList(JoinChoiceList(choices));
    SetStyleRange(CGridRange::Cols(col, col), s);
}

QString CSGridWnd::GetCellText(int row, int col) const {
    int r = 0, c = 0;
    QString text;
    // The editor's text is not converted. For a unit cell edited in inches this returns "1" while
    // the editor is open, and "25.400000" once that is stored.
    if (GetCurrentCell(r, c) && r == row && c == col && GetEditorText(text))
        return text;
    return GetValueRowCol(row, col);
}

void CSGridWnd::EnableExpressionCommands(int col, bool evaluate, bool format) {
    // Adds a column once and removes none: passing false later leaves a command that was enabled
    // before.
    auto add = [col](std::vector<int>& list) {
        if (std::find(list.begin(), list.end(), col) == list.end())
            list.push_back(col);
    };
    if (evaluate)
        add(m_evaluateCols);
    if (format)
        add(m_formatCols);
}

void CSGridWnd::GetExpressionCommands(int col, bool& evaluate, bool& format) const {
    evaluate = std::find(m_evaluateCols.begin(), m_evaluateCols.end(), col) != m_evaluateCols.end();
    format = std::find(m_formatCols.begin(), m_formatCols.end(), col) != m_formatCols.end();
}

void CSGridWnd::EditData(EExpressionMode mode) {
    if (!m_expressionEditor) {
        ReportMissingService(QStringLiteral("grid expression editor"));
        return;
    }
    m_expressionEditor(*this, mode);
}

// ---- notifications from the kit

bool CSGridWnd::OnCanSelectCurrentCell(int oldRow, int oldCol, int newRow, int newCol) {
    // A handler that moves the cell itself causes no nested CellChanging. The notification cannot
    // veto the move, as the result is true either way.
    if (g_cellChangingDepth == 0 && (oldRow != newRow || oldCol != newCol)) {
        DepthGuard guard(g_cellChangingDepth);
        Notify(EGridNotify::CellChanging);
    }
    return true;
}

void CSGridWnd::OnCurrentCellMoved(int row, int col) {
    // Going from (2,1) to (3,1) sends RowChanged and then CellMoved; going on to (3,2) sends
    // CellMoved alone. The last reported cell starts at -1, so the first move reports both. Moves
    // made by a handler are neither reported nor recorded.
    if (g_cellMovedDepth > 0 || (row == m_lastReportedRow && col == m_lastReportedCol))
        return;
    DepthGuard guard(g_cellMovedDepth);
    const bool rowChanged = row != m_lastReportedRow;
    m_lastReportedRow = row;
    m_lastReportedCol = col;
    if (rowChanged)
        Notify(EGridNotify::RowChanged);
    Notify(EGridNotify::CellMoved);
}

void CSGridWnd::OnModifyCell(int, int) {
    Notify(EGridNotify::CellModified);
}

void CSGridWnd::OnCellButtonClicked(int, int) {
    Notify(EGridNotify::ButtonClicked);
}

void CSGridWnd::OnCellDblClk(int, int) {
    Notify(EGridNotify::CellDblClk);
}

void CSGridWnd::OnActivated() {
    Notify(EGridNotify::Activated);
}

void CSGridWnd::OnDeactivated() {
    Notify(EGridNotify::Deactivated);
}

void CSGridWnd::OnRowsSorted() {
    // The records of appended rows go by row number, which means nothing after a sort. They are
    // dropped before the parent hears of it.
    ForgetAppendedRows();
    Notify(EGridNotify::RowsSorted);
}

bool CSGridWnd::OnFillCells(const CGridRange& source, const CGridRange& target) {
    // Filled texts are in the user's units, as pasted ones are.
    CPasteConversionScope conversion;
    // The conversion scope must last through this call; without it a unit cell would store the
    // shown text as if it were a base value.
    return CGridView::OnFillCells(source, target);
}

void CSGridWnd::OnFillDone() {
    Notify(EGridNotify::FillDone);
}

// ---- keys

bool CSGridWnd::ProcessKeys(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && shift))
        return HandleTab(true);
    if (e->key() == Qt::Key_Tab)
        return HandleTab(false);
    // Delete alone; Shift+Delete is the grid's cut.
    if (GridEditCommandFor(*e) == EGridEditCommand::Delete && !IsEditing()) {
        // DeleteSelectedRows is also true when the parent vetoed, so a refused deletion uses up
        // the key and does not go on to clear the cells.
        if (m_allowDeleteRows && DeleteSelectedRows())
            return true;
        return !m_deleteFallsThrough;
    }
    return HandleFindKey(e);
}

bool CSGridWnd::HandleTab(bool backwards) {
    if (!StoreCurrentCell())
        return true; // the cell stays in edit with its message shown
    if (GetRowCount() == 0) {
        // An empty table has no last cell; Tab gives it its first row.
        if (!backwards && m_allowAppendRow) {
            // Read before the row is added, since the new row and the parent's filling of it can
            // raise the flag.
            const bool wasModified = m_modified;
            SetRowCount(1);
            SetCurrentCell(1, FirstUnfrozenCol());
            Notify(EGridNotify::RowAppended);
            NoteAppendedRow(wasModified);
        }
        return true;
    }
    int row = 1, col = 1;
    if (!GetCurrentCell(row, col)) {
        row = 1;
        col = 1;
    }
    // The last column is the last one the user can see, so hidden trailing
    // columns never keep Tab from reaching the append.
    const int lastCol = LastVisibleCol();
    if (!backwards) {
        if (col < lastCol) {
            MoveCurrentCell(kGridMoveRight);
        } else if (row < GetRowCount()) {
            MoveCurrentCell(kGridMoveFirstCol);
            MoveCurrentCell(kGridMoveDown);
        } else if (m_allowAppendRow) {
            const bool wasModified = m_modified;
            // With 5 rows, Tab in the last visible column of row 5 makes row 6 first, so that the
            // move down has somewhere to go. NoteAppendedRow comes after the notification because
            // it records the values the parent filled in.
            SetRowCount(GetRowCount() + 1);
            MoveCurrentCell(kGridMoveFirstCol);
            MoveCurrentCell(kGridMoveDown);
            Notify(EGridNotify::RowAppended);
            NoteAppendedRow(wasModified);
        }
        return true;
    }
    // When no move to the left is possible, this goes on to the end of the row above; from row 1
    // it wraps to the last cell of the table.
    if (col > 1 && MoveCurrentCell(kGridMoveLeft))
        return true;
    if (row > 1) {
        MoveCurrentCell(kGridMoveLastCol);
        MoveCurrentCell(kGridMoveUp);
    } else {
        MoveCurrentCell(kGridMoveLastCell);
    }
    return true;
}

bool CSGridWnd::HandleFindKey(QKeyEvent* e) {
    if (e->key() != Qt::Key_F || !(e->modifiers() & Qt::ControlModifier))
        return false;
    OnFindInColumn();
    return true;
}

void CSGridWnd::OnFindInColumn() {
    RunFindDialog();
    Redraw();
}
