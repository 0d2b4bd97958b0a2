/*
 * Shows and edits a CGridModel as a Qt table, translating between grid numbers, which start at 1
 * after the headings, and Qt's indexes from 0. An open editor carries its own cell, and moving the
 * current cell, pressing elsewhere, undo, sorting and leaving the grid go through StoreCurrentCell
 * first, which checks the text and then either commits and closes or keeps the editor open. Mouse
 * and key events become grid actions, reported through On... hooks that do nothing here. Changes
 * go to the model, whose signals come back to widen columns and report modified data.
 */
#include "foundation/grid/CGridView.h"

#include "foundation/grid/CGridControl.h"
#include "foundation/grid/CGridDelegate.h"
#include "foundation/grid/CGridFindDialog.h"
#include "foundation/grid/CGridSelectionModel.h"
#include "foundation/grid/GridEditKeys.h"
#include "foundation/grid/GridNumberLimit.h"
#include "foundation/units/QuantityText.h"
#include "foundation/util/CUiServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <algorithm>

CGridView::CGridView(QWidget* parent)
    : QTableView(parent), m_model(new CGridModel(this)), m_controls(std::make_unique<CGridControls>()),
      m_delegate(new CGridDelegate(this)) {
    m_model->SetControls(m_controls.get());
    setModel(m_model);
    QItemSelectionModel* plain = selectionModel();
    // setModel has just made a standard selection model. It is swapped for one that asks the grid
    // before the current cell moves, which is how a failed check can hold the cell.
    setSelectionModel(new CGridSelectionModel(this, m_model));
    delete plain; // the view does not delete a selection model it no longer uses
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &CGridView::HeadingDoubleClicked);
    connect(m_model, &CGridModel::DataModified, this, &CGridView::OnDataModified);
    // Header sections count from 0, so sections 0 to 2 are grid columns 1 to 3. While the model
    // has a batch open this signal is held back, and the fitting with it.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    FitColumnsToHeadings(first + 1, last + 1);
            });
    connect(qApp, &QApplication::focusChanged, this, &CGridView::OnFocusChanged);
    ConnectHeadingMenus();
}

CGridView::~CGridView() {
    // Nothing reports into this window while its parts go.
    disconnect(m_model, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
}

void CGridView::SetColCount(int cols) {
    m_model->SetColCount(cols);
}

void CGridView::SetValueRange(const CGridRange& range, const QString& value) {
    m_model->SetValueRange(range, value);
}

void CGridView::SetStyleRange(const CGridRange& range, const CGridStyle& style, CGridModel::EStyleMode mode) {
    m_model->SetStyleRange(range, style, mode);
}

// ---- columns

void CGridView::HideCols(int first, int last, bool hide) {
    // Numbers outside the grid are clipped: 0 to 99 in a grid of 5 columns touches 1 to 5. Column
    // 0, the row headings, is not hidden here.
    for (int c = std::max(first, 1); c <= std::min(last, GetColCount()); ++c)
        setColumnHidden(c - 1, hide);
    // Fitting passes over hidden columns, so a heading that changed while its column was hidden is
    // caught up with now.
    if (!hide)
        FitColumnsToHeadings(first, last);
}

int CGridView::HeadingFitWidth(int col) const {
    const QString text = m_model->GetValue(0, col);
    if (text.isEmpty())
        return 0;
    // The heading of the current cell's column is drawn bold; the style
    // centres the label between a margin on either side and clips it there.
    const QHeaderView* header = horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A label 60 pixels wide with a margin of 4 needs 60 + 8 + 2 = 70.
    return QFontMetrics(bold).size(0, text).width() + 2 * margin + 2;
}

// Widens and never narrows: where a heading needs 70, a column of 80 stays and one of 50 becomes
// 70.
void CGridView::FitColumnsToHeadings(int first, int last) {
    for (int c = std::max(first, 1); c <= std::min(last, GetColCount()); ++c) {
        const int fit = HeadingFitWidth(c);
        if (!isColumnHidden(c - 1) && columnWidth(c - 1) < fit)
            setColumnWidth(c - 1, fit);
    }
}

// A number outside the grid counts as hidden.
bool CGridView::IsColHidden(int col) const {
    if (col == 0)
        return verticalHeader()->isHidden();
    return col < 1 || col > GetColCount() || isColumnHidden(col - 1);
}

int CGridView::GetColWidth(int col) const {
    if (col == 0)
        return verticalHeader()->width();
    if (col < 1 || col > GetColCount())
        return 0;
    if (isColumnHidden(col - 1))
        return 0;
    return columnWidth(col - 1);
}

void CGridView::SetColWidth(int col, int width) {
    if (col == 0) {
        verticalHeader()->setFixedWidth(std::max(width, 0));
        return;
    }
    if (col < 1 || col > GetColCount())
        return;
    // The heading sets a lower limit: asked for 30 where the heading needs 70, the column gets 70.
    // The row headings above have no such limit.
    setColumnWidth(col - 1, std::max({width, 0, HeadingFitWidth(col)}));
}

// Gives 0 when no column is visible; MoveCurrentCell then fails its range check and stays put.
int CGridView::LastVisibleCol() const {
    for (int c = GetColCount(); c >= 1; --c) {
        if (!isColumnHidden(c - 1))
            return c;
    }
    return 0;
}

int CGridView::FirstUnfrozenCol() const {
    for (int c = m_frozenCols + 1; c <= GetColCount(); ++c) {
        if (!isColumnHidden(c - 1))
            return c;
    }
    // Reached when every unfrozen column is hidden or all columns are frozen. The result can then
    // be a hidden or frozen column, and it is 0 in a grid without columns.
    return std::min(m_frozenCols + 1, GetColCount());
}

// ---- current cell

bool CGridView::GetCurrentCell(int& row, int& col) const {
    const QModelIndex i = currentIndex();
    if (!i.isValid())
        return false;
    row = CGridModel::GridRow(i);
    col = CGridModel::GridCol(i);
    return true;
}

bool CGridView::SetCurrentCell(int row, int col, bool scroll) {
    if (row < 1 || row > GetRowCount() || col < 1 || col > GetColCount())
        return false;
    const QModelIndex target = m_model->IndexOf(row, col);
    // Being there already counts as success, and then nothing is stored, selected or scrolled.
    if (target == currentIndex())
        return true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    // setCurrentIndex returns nothing, so a refused move shows only in the current index not
    // having changed.
    if (currentIndex() != target)
        return false;
    if (scroll)
        scrollTo(target);
    return true;
}

bool CGridView::MoveCurrentCell(EGridMove move, int count) {
    int row = 1, col = 1;
    // Without a current cell the move counts from row 1, so one step down lands on row 2.
    if (!GetCurrentCell(row, col)) {
        row = 1;
        col = FirstUnfrozenCol();
    }
    int r = row, c = col;
    // Counts visible columns only: from column 2 with column 3 hidden, one step right gives 4.
    // Running out of columns before `count` steps are done gives up the whole move, since the
    // current cell has not been touched yet.
    auto step = [&](int dc) {
        for (int i = 0; i < count; ++i) {
            int n = c + dc;
            while (n >= 1 && n <= GetColCount() && isColumnHidden(n - 1))
                n += dc;
            if (n < 1 || n > GetColCount())
                return false;
            c = n;
        }
        return true;
    };
    switch (move) {
    case kGridMoveUp:
        // Rows are not clipped to the table. Ten down from row 95 of 100 gives 105, and the check
        // after the switch refuses the move instead of stopping at row 100.
        r -= count;
        break;
    case kGridMoveDown:
        r += count;
        break;
    case kGridMoveLeft:
        if (!step(-1))
            return false;
        break;
    case kGridMoveRight:
        if (!step(1))
            return false;
        break;
    case kGridMoveLastRow:
        r = GetRowCount();
        break;
    case kGridMoveFirstCol:
        c = FirstUnfrozenCol();
        break;
    case kGridMoveLastCol:
        c = LastVisibleCol();
        break;
    case kGridMoveLastCell:
        r = GetRowCount();
        c = LastVisibleCol();
        break;
    }
    if (r < 1 || r > GetRowCount() || c < 1 || c > GetColCount())
        return false;
    return SetCurrentCell(r, c);
}

// Storing comes first, so an edit that fails its check blocks the move before the hook is asked.
// The hook is asked only for a move between two different, valid cells.
bool CGridView::BeforeCurrentChange(const QModelIndex& current) {
    if (!StoreCurrentCell())
        return false;
    const QModelIndex old = currentIndex();
    if (!old.isValid() || !current.isValid() || old == current)
        return true;
    return OnCanSelectCurrentCell(CGridModel::GridRow(old), CGridModel::GridCol(old),
                                  CGridModel::GridRow(current), CGridModel::GridCol(current));
}

void CGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        OnCurrentCellMoved(CGridModel::GridRow(current), CGridModel::GridCol(current));
}

// ---- editing

namespace {
const char kEditorCell[] = "anulexEditorCell";
} // namespace

// The persistent index follows its cell when the model inserts or removes rows or columns under an
// open editor, and becomes invalid when the cell itself goes.
void CGridView::NoteEditor(QWidget* editor, const QModelIndex& index) {
    editor->setProperty(kEditorCell, QVariant::fromValue(QPersistentModelIndex(index)));
    m_editor = editor;
}

// Invalid for null and for a widget that never went through NoteEditor.
QModelIndex CGridView::EditorIndex(const QWidget* editor) {
    if (!editor)
        return {};
    return editor->property(kEditorCell).value<QPersistentModelIndex>();
}

// The noted cell alone proves nothing, because a closed editor still carries it until the widget
// is deleted. The view must also still hold this very widget at that cell.
bool CGridView::IsOpenEditor(const QWidget* editor) const {
    const QModelIndex i = EditorIndex(editor);
    return i.isValid() && indexWidget(i) == editor;
}

// The open editor wherever it is, not only while the view thinks it is
// editing: a drag or a refused move can reset that state with the editor
// still open, and its text must still be checked and stored into its own cell.
QWidget* CGridView::CurrentEditor() const {
    QWidget* editor = m_editor;
    return IsOpenEditor(editor) ? editor : nullptr;
}

bool CGridView::IsEditing() const {
    return CurrentEditor() != nullptr;
}

bool CGridView::GetEditorText(QString& text) const {
    QWidget* editor = CurrentEditor();
    if (!editor)
        return false;
    // A fixed list gives the text of its chosen entry; an editable box, or one with nothing
    // chosen, gives what stands in its field.
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        text = box->currentIndex() >= 0 && !box->isEditable() ? box->itemText(box->currentIndex())
                                                              : box->currentText();
        return true;
    }
    text = CGridDelegate::EditorText(editor);
    return true;
}

// True means the text may go on to be stored, false that the user was told why not and the editor
// keeps the focus.
bool CGridView::CheckEditorValue(QWidget* editor) {
    // The editor's own cell: the current cell may have moved since it opened.
    const QModelIndex i = EditorIndex(editor);
    if (!i.isValid())
        return true;
    const int row = CGridModel::GridRow(i), col = CGridModel::GridCol(i);
    const CGridStyle style = m_model->GetStyle(row, col);
    // An untouched editor passes unchecked, so a stored value that already breaks its limits does
    // not hold the user in the cell.
    if (!style.HasValueCheck() || !CGridDelegate::IsEditorChanged(editor))
        return true;
    QString value;
    // A text the control cannot convert passes here. StoreEditorText makes the same conversion,
    // fails in the same way and leaves the cell as it was.
    if (!m_controls->Get(style.GetControl()).GetValue(CGridDelegate::EditorText(editor), style, value))
        return true;
    const QString problem = GetValueProblem(row, col, value);
    if (problem.isEmpty())
        return true;
    // The box takes the focus from the editor, which can call back into commitData and
    // OnFocusChanged. While the flag is set, the first keeps the edit and the second returns, so
    // no second box opens over this one.
    m_checking = true;
    ShowMessageBox(problem, MsgButtons::Ok, MsgIcon::Warning);
    m_checking = false;
    if (editor)
        editor->setFocus();
    return false;
}

// An empty result means the value may be stored. Without a count the range check comes first and
// the number limit second. With a count, an accepted quantity passes whatever the range says, and
// the range only helps to pick the message.
QString CGridView::GetValueProblem(int row, int col, const QString& value) const {
    const CGridStyle style = m_model->GetStyle(row, col);
    const QString range = RangeProblem(style, value);
    if (!style.quantityMax)
        return range.isEmpty() ? GetNumberLimitProblem(row, col, value) : range;
    std::int64_t quantity = 0;
    // Blank text is allowed in a count. With a range from 0 and a count up to 100, "-5" goes on to
    // get the range message and "2.5" the quantity message.
    if (value.trimmed().isEmpty() || ReadQuantity(value, *style.quantityMax, quantity))
        return QString();
    // A number below the column's minimum keeps the layout's own text ("cannot
    // be less than zero"); anything else gets the quantity rule's message.
    if (!range.isEmpty())
        return range;
    return NotAQuantityMessage(m_model->GetValue(0, col).trimmed(), value.trimmed(), *style.quantityMax);
}

QString CGridView::GetNumberLimitProblem(int row, int col, const QString& value) const {
    const CGridStyle style = m_model->GetStyle(row, col);
    double number = 0.0;
    if (!BreaksNumberLimit(style, value, number))
        return QString();
    // The message quotes the value as the cell shows it, which in a unit cell differs from the
    // stored text.
    const QString shown = m_controls->Get(style.GetControl()).GetControlText(value, style);
    return NumberLimitMessage(style, m_model->GetValue(0, col).trimmed(), shown, number);
}

QString CGridView::RangeProblem(const CGridStyle& style, const QString& value) {
    double x = 0;
    // Text that does not read as a number passes, as this check judges numbers only.
    if (!style.HasRangeCheck() || !GridReadNumber(value, x, false))
        return QString();
    // Both limits are inclusive: with 0 to 10, the values 0 and 10 pass and 10.5 gets the message.
    // Either limit may be missing.
    if ((style.minValue && x < *style.minValue) || (style.maxValue && x > *style.maxValue))
        return style.rangeMessage.value_or(QStringLiteral("Invalid value"));
    return QString();
}

// True when no edit is left open, including when there was none. On false the editor stays open,
// and callers must drop what they were about to do.
bool CGridView::StoreCurrentCell() {
    QWidget* editor = CurrentEditor();
    if (!editor)
        return true;
    if (m_checking)
        return false;
    if (!CheckEditorValue(editor))
        return false;
    // The base versions are called on purpose: this class's commitData would check the text a
    // second time and would hold the edit back if the table has the focus.
    QTableView::commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void CGridView::commitData(QWidget* editor) {
    // An Enter commits through a queued call; by then the editor may have
    // been stored and closed by a move, and its text belongs to no cell.
    if (!IsOpenEditor(editor))
        return;
    // The focus went from the editor to the table itself (a click, a key the
    // editor passes on): what follows stores or keeps the edit, once.
    if (m_checking || QApplication::focusWidget() == this) {
        // The delegate asks for the editor to be closed right after the commit. The flag tells
        // closeEditor to leave it open, so the typed text is not lost.
        m_keepEditing = true;
        return;
    }
    if (!CheckEditorValue(editor)) {
        m_keepEditing = true;
        return;
    }
    QTableView::commitData(editor);
}

void CGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!IsOpenEditor(editor)) {
        // The flag is dropped here as well, or a refusal meant for this editor would keep the next
        // one open.
        m_keepEditing = false;
        return;
    }
    if (m_keepEditing) {
        // The flag holds for one close request; the next one is judged afresh.
        m_keepEditing = false;
        if (editor)
            editor->setFocus();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

// Turns the typed text into a stored value through the cell's control. A read-only cell, a text
// the control refuses or an unchanged value ends it without a change or a report.
void CGridView::StoreEditorText(const QModelIndex& index, const QString& text) {
    const int row = CGridModel::GridRow(index), col = CGridModel::GridCol(index);
    if (IsCellUserReadOnly(row, col))
        return;
    const CGridStyle style = m_model->GetStyle(row, col);
    QString value;
    if (!m_controls->Get(style.GetControl()).GetValue(text, style, value))
        return;
    // A count is kept in its plain form: "1e2" and "100.0" are stored as 100.
    std::int64_t quantity = 0;
    if (style.quantityMax && ReadQuantity(value, *style.quantityMax, quantity))
        value = QString::number(quantity);
    // Compared after the count was brought to plain form, so "1e2" typed over a stored 100 changes
    // nothing.
    if (value == style.GetValue())
        return;
    m_model->SetValue(row, col, value);
    // Called after the model has the value, so the hook reads the new one.
    OnModifyCell(row, col);
}

// Sends an editor's key down the same path as one typed on the table. The key is reported as taken
// whatever the handler did with it.
bool CGridView::EditorKey(QKeyEvent* event) {
    keyPressEvent(event);
    return true;
}

// Two separate locks: m_readOnly closes every cell, while a style's own read-only part counts only
// as long as m_protection is on.
bool CGridView::IsCellUserReadOnly(int row, int col) const {
    if (m_readOnly)
        return true;
    return m_protection && m_model->GetStyle(row, col).IsReadOnly();
}

// ---- selection

CGridRangeList CGridView::GetSelectedRanges(bool orCurrent) const {
    CGridRangeList out;
    const int cols = GetColCount();
    for (const QItemSelectionRange& r : selectionModel()->selection()) {
        // Both sides are inclusive, so Qt rows 0 to 2 and columns 0 to 3 become grid rows 1 to 3
        // and columns 1 to 4. In a grid of 4 columns that is the full width and becomes a Rows
        // range; in a grid of one column every selected range does.
        CGridRange g = CGridRange::Cells(r.top() + 1, r.left() + 1, r.bottom() + 1, r.right() + 1);
        if (g.left == 1 && g.right == cols)
            g.kind = EGridRangeKind::Rows;
        out.push_back(g);
    }
    int row = 0, col = 0;
    if (out.empty() && orCurrent && GetCurrentCell(row, col))
        out.push_back(CGridRange::Cell(row, col));
    return out;
}

// The current cell alone does not count as a selected row. Spans come in the selection's order,
// neither sorted nor joined.
std::vector<CGridRowSpan> CGridView::GetSelectedRowSpans() const {
    std::vector<CGridRowSpan> spans;
    for (const CGridRange& r : GetSelectedRanges(false)) {
        if (r.kind == EGridRangeKind::Rows || r.kind == EGridRangeKind::Table)
            spans.push_back({r.top, r.bottom});
    }
    return spans;
}

void CGridView::SelectRange(const CGridRange& range, bool add) {
    const CGridRange c = range.Clipped(GetRowCount(), GetColCount());
    // Heading row and column have no Qt index, so a range starting at 0 begins at 1 instead. If
    // nothing is left, the selection stays as it was.
    const int top = std::max(c.top, 1), left = std::max(c.left, 1);
    if (top > c.bottom || left > c.right)
        return;
    QItemSelection sel(m_model->IndexOf(top, left), m_model->IndexOf(c.bottom, c.right));
    selectionModel()->select(sel, add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

// ---- drawing and undo

void CGridView::LockUpdate(bool lock) {
    // The model holds back what the views hear while drawing is suspended.
    if (lock) {
        ++m_updateLock;
        m_model->BeginBatch();
    } else if (m_updateLock > 0) {
        // Each lock holds one model batch, and an unlock without a lock is ignored, which keeps
        // the two counts in step. EndBatch runs while updates are still off, so the column fitting
        // it sets off is not painted piece by piece.
        --m_updateLock;
        m_model->EndBatch();
    }
    // After two locks and one unlock the count is 1 and drawing stays off.
    setUpdatesEnabled(m_updateLock == 0);
    if (m_updateLock == 0)
        Redraw();
}

// Cells and both headings are painted by separate viewports, and updating one does not repaint the
// others.
void CGridView::Redraw() {
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void CGridView::Undo() {
    // An open edit is stored first. If recorded, it is the newest step and so the one taken back;
    // if it fails its check, nothing is undone.
    if (!StoreCurrentCell())
        return;
    m_model->UndoStack()->undo();
}

void CGridView::Redo() {
    if (!StoreCurrentCell())
        return;
    m_model->UndoStack()->redo();
}

// ---- sorting and find

bool CGridView::SortRows(int col, bool ascending) {
    // The edit must reach its cell before the rows change places.
    if (!StoreCurrentCell())
        return false;
    m_model->SortRows(col, ascending);
    OnRowsSorted();
    return true;
}

void CGridView::HeadingDoubleClicked(int section) {
    if (!m_sortByHeading)
        return;
    const int col = section + 1;
    // The same heading again reverses the order, another one starts ascending: columns 3, 3, 4
    // sort up, down, up.
    m_sortAscending = (m_sortCol == col) ? !m_sortAscending : true;
    m_sortCol = col;
    SortRows(col, m_sortAscending);
}

void CGridView::RunFindDialog() {
    // Made on first use and kept, so later calls bring up the same dialog.
    if (!m_find)
        m_find = new CGridFindDialog(this);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

bool CGridView::FindInColumn(const QString& text) {
    int row = 1, col = 1;
    if (!GetCurrentCell(row, col) || text.isEmpty())
        return false;
    const int n = GetRowCount();
    for (int i = 1; i <= n; ++i) {
        // Starts below the current row and wraps round: from row 4 of 5 the order is 5, 1, 2, 3,
        // 4. The current row comes last, so a match there is still found.
        const int r = (row - 1 + i) % n + 1;
        // Searches the text the user sees, not the stored value. The result is false too when the
        // move to the match is refused.
        if (m_model->GetDisplayText(r, col).contains(text, Qt::CaseInsensitive))
            return SetCurrentCell(r, col);
    }
    return false;
}

// ---- hooks

bool CGridView::OnCanSelectCurrentCell(int, int, int, int) {
    return true;
}
void CGridView::OnCurrentCellMoved(int, int) {}
void CGridView::OnModifyCell(int, int) {}
void CGridView::OnCellButtonClicked(int, int) {}
void CGridView::OnCellDblClk(int, int) {}
void CGridView::OnActivated() {}
void CGridView::OnDeactivated() {}
void CGridView::OnRowsSorted() {}
void CGridView::OnFillDone() {}
bool CGridView::ProcessKeys(QKeyEvent*) {
    // False lets keyPressEvent go on with its own handling.
    return false;
}
void CGridView::OnRightClick(int, int, const QPoint&) {}
void CGridView::OnDrawGrid(QPainter&) {}
void CGridView::OnDataModified() {}

// ---- events

bool CGridView::event(QEvent* e) {
    // Tab belongs to the table, not to the dialog's focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Called directly because the base class's event handling could spend the key on
            // moving the focus before keyPressEvent saw it.
            keyPressEvent(key);
            return true;
        }
    }
    return QTableView::event(e);
}

void CGridView::keyPressEvent(QKeyEvent* e) {
    // The hook comes before all built-in keys, so it can claim Tab, Escape and the edit keys too.
    // A Tab it leaves alone is swallowed just below.
    if (ProcessKeys(e)) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && CurrentEditor()) {
        // Escape reaching the table while an editor is open cancels the edit.
        m_keepEditing = false;
        // Closes without a commit, so the text is dropped unchecked and no message appears.
        QTableView::closeEditor(CurrentEditor(), QAbstractItemDelegate::RevertModelCache);
        e->accept();
        return;
    }
    // The edit keys are the table's, so the view's own copy (of the current
    // cell only) never sees one.
    switch (GridEditCommandFor(*e)) {
    case EGridEditCommand::Copy:
        CopyCells();
        break;
    case EGridEditCommand::Cut:
        CutCells();
        break;
    case EGridEditCommand::Paste:
        PasteCells();
        break;
    case EGridEditCommand::Undo:
        Undo();
        break;
    case EGridEditCommand::Redo:
        Redo();
        break;
    case EGridEditCommand::Delete:
        ClearCells();
        break;
    case EGridEditCommand::None:
        // OtherKey leaves the event accepted or not as the key requires, so the accept after the
        // switch must not run for it.
        OtherKey(e);
        return;
    }
    e->accept();
}

void CGridView::OtherKey(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        int row = 0, col = 0;
        // Space on any other cell goes to the base class, but the event still ends here as
        // accepted.
        if (GetCurrentCell(row, col) && IsCheckBoxControl(m_model->GetStyle(row, col).GetControl()))
            ToggleCheckBox(row, col);
        else
            QTableView::keyPressEvent(e);
    } else {
        QTableView::keyPressEvent(e);
        return;
    }
    e->accept();
}

// A fill needs a single rectangle: several selected ranges give false, and with none selected the
// current cell serves.
bool CGridView::FillSourceRange(CGridRange& range) const {
    const CGridRangeList ranges = GetSelectedRanges(true);
    if (ranges.size() != 1)
        return false;
    range = ranges.front().Clipped(GetRowCount(), GetColCount());
    range.top = std::max(range.top, 1);
    range.left = std::max(range.left, 1);
    return range.IsValid();
}

QRect CGridView::FillHandleRect() const {
    CGridRange r;
    if (m_readOnly || !FillSourceRange(r))
        return {};
    const QRect cell = visualRect(m_model->IndexOf(r.bottom, r.right));
    if (!cell.isValid())
        return {};
    // The square is centred on the cell's bottom right pixel: for a pixel at (100, 50) it covers
    // 97 to 103 across and 47 to 53 down.
    return QRect(cell.bottomRight() - QPoint(3, 3), QSize(7, 7));
}

void CGridView::TrackFill(const QPoint& pos) {
    const QModelIndex i = indexAt(pos);
    // With the pointer off the cells the last target stays, so letting go beyond the table's edge
    // still fills it.
    if (!i.isValid())
        return;
    const int row = CGridModel::GridRow(i), col = CGridModel::GridCol(i);
    const CGridRange& s = m_fillSource;
    // Down wins over right. For a source of rows 2 to 3 and columns 2 to 4, the pointer at row 6,
    // column 7 gives rows 4 to 6 of columns 2 to 4; at row 3, column 7 it gives columns 5 to 7 of
    // rows 2 to 3. Anywhere else there is no target.
    if (row > s.bottom)
        m_fillTarget = CGridRange::Cells(s.bottom + 1, s.left, row, s.right);
    else if (col > s.right)
        m_fillTarget = CGridRange::Cells(s.top, s.right + 1, s.bottom, col);
    else
        m_fillTarget = CGridRange();
    viewport()->update();
}

// True when a press lands away from the edited cell and the edit cannot be stored; the caller must
// then stop. It runs before Qt handles the press, so neither selection nor current cell has
// changed yet.
bool CGridView::RefusePressAway(QMouseEvent* e) {
    QWidget* editor = CurrentEditor();
    if (e->button() == Qt::RightButton || !editor || indexAt(e->position().toPoint()) == EditorIndex(editor))
        return false;
    if (StoreCurrentCell())
        return false;
    // Makes the moves and the release of this press go unheeded too, or they could still drag out
    // a selection.
    m_pressRefused = true;
    if (CurrentEditor())
        CurrentEditor()->setFocus();
    e->accept();
    return true;
}

void CGridView::mouseMoveEvent(QMouseEvent* e) {
    if (m_pressRefused) {
        e->accept();
        return;
    }
    if (m_filling) {
        TrackFill(e->position().toPoint());
        e->accept();
        return;
    }
    QTableView::mouseMoveEvent(e);
}

void CGridView::mousePressEvent(QMouseEvent* e) {
    m_pressRefused = false;
    // Kept so that the release can tell a click on one cell from a drag that ended on it.
    m_pressed = indexAt(e->position().toPoint());
    if (RefusePressAway(e))
        return;
    // The handle is tested before the base class sees the press, which would otherwise change the
    // selection to be filled. Storing is the last condition, so it happens only when a fill would
    // start.
    if (e->button() == Qt::LeftButton && FillHandleRect().contains(e->position().toPoint()) &&
        FillSourceRange(m_fillSource) && StoreCurrentCell()) {
        m_filling = true;
        m_fillTarget = CGridRange();
        e->accept();
        return;
    }
    // Kept from the base class, so the selection is still there when the context menu opens.
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void CGridView::mouseReleaseEvent(QMouseEvent* e) {
    if (m_pressRefused) {
        m_pressRefused = false;
        e->accept();
        return;
    }
    if (m_filling) {
        m_filling = false;
        // Tracks once more, since the release may come at a point no move event reported. Back
        // inside the source the target is invalid and nothing is filled.
        TrackFill(e->position().toPoint());
        if (m_fillTarget.IsValid())
            FillCells(m_fillSource, m_fillTarget);
        m_fillTarget = CGridRange();
        e->accept();
        return;
    }
    const QModelIndex i = indexAt(e->position().toPoint());
    QTableView::mouseReleaseEvent(e);
    // Only a left click pressed and released on the same cell counts, and that cell must have
    // become the current one. A refused move therefore toggles no check box and presses no button.
    if (e->button() != Qt::LeftButton || !i.isValid() || i != m_pressed || currentIndex() != i)
        return;
    const int row = CGridModel::GridRow(i), col = CGridModel::GridCol(i);
    const EGridControl control = m_model->GetStyle(row, col).GetControl();
    if (IsCheckBoxControl(control))
        ToggleCheckBox(row, col);
    else if (control == EGridControl::PushButton)
        OnCellButtonClicked(row, col);
}

void CGridView::ToggleCheckBox(int row, int col) {
    if (IsCellUserReadOnly(row, col))
        return;
    // Only "1" counts as ticked, so an empty cell or any other text becomes "1".
    const bool on = m_model->GetValue(row, col).trimmed() == QLatin1String("1");
    // The value changes first; the click is reported after it.
    m_model->SetValue(row, col, on ? QStringLiteral("0") : QStringLiteral("1"));
    OnModifyCell(row, col);
    OnCellButtonClicked(row, col);
}

void CGridView::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends a double click in place of the second press, so mousePressEvent has not checked the
    // edit for it.
    if (RefusePressAway(e))
        return;
    const QModelIndex i = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (i.isValid())
        OnCellDblClk(CGridModel::GridRow(i), CGridModel::GridCol(i));
}

void CGridView::contextMenuEvent(QContextMenuEvent* e) {
    const QModelIndex i = indexAt(e->pos());
    if (i.isValid()) {
        OnRightClick(CGridModel::GridRow(i), CGridModel::GridCol(i), e->globalPos());
        return;
    }
    // Below the last row or right of the last column: the column under the
    // point, if any, and no row.
    const int section = columnAt(e->pos().x());
    OnRightClick(0, section >= 0 ? section + 1 : 0, e->globalPos());
}

void CGridView::ConnectHeadingMenus() {
    // The headings are windows of their own; their right clicks reach the
    // grid's menu as clicks on row 0 (column headings) or column 0 (row headings).
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
            // Section 2 gives row 0, column 3 in the column headings and row 3, column 0 in the
            // row headings. Past the last section it is -1, and both numbers are 0.
            const int section = header->logicalIndexAt(pos);
            const bool columns = header->orientation() == Qt::Horizontal;
            const int row = columns ? 0 : (section >= 0 ? section + 1 : 0);
            const int col = columns ? (section >= 0 ? section + 1 : 0) : 0;
            OnRightClick(row, col, header->viewport()->mapToGlobal(pos));
        });
    }
    // QTableView has no accessor for the button between the two headings, so it is looked up by
    // type among the direct children. It reports row 0, column 0.
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        corner->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(corner, &QWidget::customContextMenuRequested, this,
                [this, corner](const QPoint& pos) { OnRightClick(0, 0, corner->mapToGlobal(pos)); });
    }
}

void CGridView::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    // Painting starts after the base class has drawn the cells, so the hook's drawing, the handle
    // and the frame lie on top.
    QPainter painter(viewport());
    OnDrawGrid(painter);
    const QRect handle = FillHandleRect();
    if (hasFocus() && handle.isValid())
        painter.fillRect(handle, palette().highlight());
    if (m_filling && m_fillTarget.IsValid()) {
        const QRect a = visualRect(m_model->IndexOf(m_fillTarget.top, m_fillTarget.left));
        const QRect b = visualRect(m_model->IndexOf(m_fillTarget.bottom, m_fillTarget.right));
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
        // A pen one pixel wide draws the right and bottom edges just outside the rectangle; one
        // pixel less keeps the frame within the target cells.
        painter.drawRect(a.united(b).adjusted(0, 0, -1, -1));
    }
}

bool CGridView::Owns(QWidget* w) const {
    if (!w)
        return false;
    // isAncestorOf does not look past a window's border, which is why pop-up lists need the test
    // further down.
    if (w == this || isAncestorOf(w))
        return true;
    // An editor's drop-down list is a window of its own, yet still part of the
    // cell being edited: focus going there must not end the edit. The grid's
    // own pop-up menu is not: opening it stores the cell as before.
    const QWidget* editor = CurrentEditor();
    const QWidget* popup = w->window();
    const QWidget* owner = popup->parentWidget();
    return editor && popup->windowType() == Qt::Popup && owner &&
           (owner == editor || editor->isAncestorOf(owner));
}

void CGridView::OnFocusChanged(QWidget* old, QWidget* now) {
    const bool wasIn = Owns(old), isIn = Owns(now);
    // A message box shown during a check takes the focus for a moment only.
    if (m_checking)
        return;
    // m_active reports each stay once: focus passing between the table and its editors is inside
    // both before and after, and changes nothing.
    if (!wasIn && isIn && !m_active) {
        m_active = true;
        OnActivated();
    } else if (wasIn && !isIn && m_active && now) {
        // Not reached when no widget has the focus, as when the user switches to another
        // application: the grid then stays active with its edit open. The edit is stored before
        // OnDeactivated, so the hook can read the new value.
        m_active = false;
        StoreCurrentCell();
        OnDeactivated();
    }
}
