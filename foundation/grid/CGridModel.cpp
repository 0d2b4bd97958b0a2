/*
 * Holds a grid's cells with row 0 and column 0 as headings, and presents the rows and columns from
 * 1 up to Qt views as indexes from 0. Styles are layered from table, column, row and cell, and a
 * value is one part of a style. Setting values, styling cell ranges and clearing parts run through
 * StyleOneCell, which stores, signals and records value changes for undo. Two brackets may
 * surround edits: a transaction joins undo records into one step, and a batch holds back change
 * signals until its end.
 */
#include "foundation/grid/CGridModel.h"

#include "foundation/grid/CGridControl.h"
#include "foundation/grid/CGridUndo.h"

#include <QColor>
#include <algorithm>
#include <climits>
#include <utility>

namespace {
// Handed out by reference where a column or row has no style, so it must outlive the calls.
const CGridStyle kEmptyStyle;

// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor ToQColor(quint32 c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Numbers before texts, numbers by value, texts without regard to case.
bool SortLess(const QString& a, const QString& b) {
    // "9" comes before "10" by value, and both before "abc". Deciding number against text before
    // any text comparison keeps the order consistent in mixed columns, which the sort needs.
    double x = 0, y = 0;
    const bool na = GridReadNumber(a, x, true), nb = GridReadNumber(b, y, true);
    if (na && nb)
        return x < y;
    if (na != nb)
        return na;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}
} // namespace

CGridModel::CGridModel(QObject* parent) : QAbstractTableModel(parent) {
    // Slot 0 of both vectors belongs to the headings, so each vector stays one longer than its row
    // or column count. The undo limit is set here because QUndoStack accepts it only while it is
    // empty.
    m_rows.resize(1);
    m_colStyles.resize(1);
    m_undo.setUndoLimit(100);
}

CGridModel::~CGridModel() = default;

bool CGridModel::Recording() const {
    return m_undoEnabled && m_recordHold == 0 && m_applyingUndo == 0;
}

void CGridModel::BeginTransaction(const QString& text) {
    const bool recording = Recording();
    // Remembers whether this level opened a macro. Recording() may answer differently by the time
    // of the commit, and asking again there could leave beginMacro and endMacro unpaired.
    m_transactions.push_back(recording);
    if (recording)
        m_undo.beginMacro(text);
}

void CGridModel::CommitTransaction() {
    if (m_transactions.empty())
        return;
    const bool recording = m_transactions.back();
    // The gathered cells must be pushed before endMacro, or they would land outside the step they
    // belong to.
    if (recording)
        FlushPendingCells();
    m_transactions.pop_back();
    if (recording)
        m_undo.endMacro();
}

void CGridModel::FlushPendingCells() {
    if (m_pendingCells.empty())
        return;
    std::vector<CGridCellChange> changes;
    // Emptied before the push, because QUndoStack::push runs the command's redo() at once and the
    // same changes must not still be pending then.
    changes.swap(m_pendingCells);
    m_undo.push(new CGridCellsCommand(*this, std::move(changes)));
}

void CGridModel::Record(QUndoCommand* command) {
    // Cell changes gathered so far come before this step.
    FlushPendingCells();
    m_undo.push(command);
}

int CGridModel::rowCount(const QModelIndex& parent) const {
    // Table cells have no children, so Qt expects 0 for any valid parent.
    return parent.isValid() ? 0 : m_rowCount;
}

int CGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_colCount;
}

void CGridModel::SetRowCount(int rows) {
    rows = std::max(rows, 0);
    if (rows > m_rowCount) {
        // Growing from 3 to 5 rows records first row 4 and count 2, announces Qt rows 3 to 4 and
        // makes m_rows 6 long. The new slots stay null until RowData fills them.
        const int first = m_rowCount + 1;
        const int count = rows - m_rowCount;
        beginInsertRows(QModelIndex(), m_rowCount, rows - 1);
        m_rows.resize(size_t(rows) + 1);
        m_rowCount = rows;
        endInsertRows();
        if (Recording())
            Record(new CGridRowsCommand(*this, first, count));
        emit DataModified();
    } else if (rows < m_rowCount) {
        RemoveRows(rows + 1, m_rowCount);
    }
}

// Growing leaves no undo record. Shrinking goes through RemoveCols, which clears the undo history.
void CGridModel::SetColCount(int cols) {
    cols = std::max(cols, 0);
    if (cols > m_colCount) {
        beginInsertColumns(QModelIndex(), m_colCount, cols - 1);
        m_colStyles.resize(size_t(cols) + 1);
        m_colCount = cols;
        endInsertColumns();
        emit DataModified();
    } else if (cols < m_colCount) {
        RemoveCols(cols + 1, m_colCount);
    }
}

// Hands the row objects to the caller. The range is clipped to the existing rows and cannot reach
// the heading row; an empty range returns nothing and sends no signal. Recording for undo is left
// to RemoveRows.
std::vector<CGridRowPtr> CGridModel::TakeRows(int first, int last) {
    std::vector<CGridRowPtr> taken;
    first = std::max(first, 1);
    last = std::min(last, m_rowCount);
    if (first > last)
        return taken;
    beginRemoveRows(QModelIndex(), first - 1, last - 1);
    auto b = m_rows.begin() + first, e = m_rows.begin() + last + 1;
    taken.assign(std::make_move_iterator(b), std::make_move_iterator(e));
    m_rows.erase(b, e);
    // The count must be right before endRemoveRows, since views ask for rowCount() in response.
    m_rowCount -= last - first + 1;
    endRemoveRows();
    emit DataModified();
    return taken;
}

void CGridModel::PutRows(int before, std::vector<CGridRowPtr> rows) {
    if (rows.empty())
        return;
    // One past the last row is allowed and appends. Two rows put before row 4 are announced as Qt
    // rows 3 to 4.
    before = std::clamp(before, 1, m_rowCount + 1);
    const int count = int(rows.size());
    beginInsertRows(QModelIndex(), before - 1, before - 1 + count - 1);
    m_rows.insert(m_rows.begin() + before, std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    m_rowCount += count;
    endInsertRows();
    emit DataModified();
}

bool CGridModel::RemoveRows(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, m_rowCount);
    if (first > last)
        return false;
    std::vector<CGridRowPtr> taken = TakeRows(first, last);
    // The command receives the removed row objects themselves, with their cells and row styles,
    // not copies.
    if (Recording())
        Record(new CGridRowsCommand(*this, first, std::move(taken)));
    return true;
}

bool CGridModel::RemoveCols(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, m_colCount);
    if (first > last)
        return false;
    const int n = last - first + 1;
    beginRemoveColumns(QModelIndex(), first - 1, last - 1);
    // Removing columns 2 to 3 turns column 4 into 2, keeps column 1 and gives -1 for the removed
    // ones. The loop includes row 0, so the headings move with their columns.
    for (auto& row : m_rows) {
        if (row)
            row->RenumberCells([first, last, n](int col) {
                return col < first ? col : col > last ? col - n : -1;
            });
    }
    m_colStyles.erase(m_colStyles.begin() + first, m_colStyles.begin() + last + 1);
    m_colCount -= n;
    endRemoveColumns();
    // Has to follow the change of m_colCount, up to which it marks headings.
    NoteColumnsMoved(first);
    // Recorded cell changes name columns that have moved: they cannot be undone any more.
    m_undo.clear();
    emit DataModified();
    return true;
}

bool CGridModel::IsValidCell(int row, int col) const {
    return row >= 0 && row <= m_rowCount && col >= 0 && col <= m_colCount;
}

// Creates the row's data on first use. The row must lie within 0 to m_rowCount; unlike
// RowDataOrNull, nothing is checked here.
CGridRowData& CGridModel::RowData(int row) {
    auto& slot = m_rows[size_t(row)];
    if (!slot)
        slot = std::make_unique<CGridRowData>();
    return *slot;
}

const CGridRowData* CGridModel::RowDataOrNull(int row) const {
    if (row < 0 || row > m_rowCount)
        return nullptr;
    return m_rows[size_t(row)].get();
}

// Only what the cell sets itself, without anything inherited; an empty style when it sets nothing.
CGridStyle CGridModel::GetCellStyle(int row, int col) const {
    const CGridRowData* r = RowDataOrNull(row);
    const CGridCellData* cell = r ? r->Find(col) : nullptr;
    return cell ? cell->ToStyle() : CGridStyle();
}

const CGridStyle& CGridModel::GetColStyle(int col) const {
    if (col < 0 || col > m_colCount)
        return kEmptyStyle;
    return m_colStyles[size_t(col)];
}

const CGridStyle& CGridModel::GetRowStyle(int row) const {
    const CGridRowData* r = RowDataOrNull(row);
    return r && r->style ? *r->style : kEmptyStyle;
}

CGridStyle CGridModel::GetStyle(int row, int col) const {
    // Later merges win: the cell over its row, the row over its column, the column over the table.
    // Headings skip the column and row layers.
    CGridStyle s = m_tableStyle;
    if (row > 0 && col > 0) {
        s.Merge(GetColStyle(col));
        s.Merge(GetRowStyle(row));
    }
    const CGridRowData* r = RowDataOrNull(row);
    if (const CGridCellData* cell = r ? r->Find(col) : nullptr)
        cell->MergeInto(s);
    return s;
}

// The value GetStyle would lay together, found without copying any style:
// the cell's own, else its row's, else its column's, else the table's.
QString CGridModel::GetValue(int row, int col) const {
    // Keeps the same precedence as GetStyle, so a change to the layering has to be made in both.
    const CGridRowData* r = RowDataOrNull(row);
    if (const CGridCellData* cell = r ? r->Find(col) : nullptr; cell && cell->hasValue)
        return cell->value;
    if (row > 0 && col > 0) {
        if (r && r->style && r->style->value)
            return *r->style->value;
        const CGridStyle& column = GetColStyle(col);
        if (column.value)
            return *column.value;
    }
    return m_tableStyle.GetValue();
}

void CGridModel::EmitCellChanged(int row, int col) {
    // A batch only notes what changed: a flag per column heading, one span from first to last for
    // row headings and a single flag for all data cells. The corner cell (0, 0) matches no branch
    // and sends no signal.
    if (m_batch > 0) {
        if (row == 0 && col > 0) {
            NoteHeadingsChanged(col, col);
        } else if (col == 0 && row > 0) {
            m_batchFirstRowHeading = std::min(m_batchFirstRowHeading, row);
            m_batchLastRowHeading = std::max(m_batchLastRowHeading, row);
        } else if (row > 0 && col > 0) {
            m_batchData = true;
        }
        return;
    }
    if (row == 0 && col > 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0 && row > 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else if (row > 0 && col > 0) {
        const QModelIndex i = IndexOf(row, col);
        emit dataChanged(i, i);
    }
}

// A style of the table, of rows or of columns may change any cell and any
// heading the views show.
void CGridModel::EmitWholeTableChanged() {
    if (m_batch > 0) {
        m_batchData = true;
        NoteHeadingsChanged(1, m_colCount);
        return;
    }
    if (m_rowCount > 0 && m_colCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_colCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(m_colCount - 1, 0));
}

void CGridModel::NoteHeadingsChanged(int firstCol, int lastCol) {
    // A table without columns arrives here as 1 to 0 and notes nothing.
    if (firstCol > lastCol)
        return;
    // The flags are indexed by grid column, so slot 0 stays unused and column 5 needs a length of
    // 6.
    if (m_batchHeadings.size() <= static_cast<size_t>(lastCol))
        m_batchHeadings.resize(static_cast<size_t>(lastCol) + 1);
    std::fill(m_batchHeadings.begin() + firstCol, m_batchHeadings.begin() + lastCol + 1, true);
}

// Headings held back for columns that have moved since are held back for
// every column from the first that moved.
void CGridModel::NoteColumnsMoved(int firstCol) {
    const auto first = static_cast<size_t>(firstCol);
    if (m_batchHeadings.size() <= first)
        return;
    // Flags from here on carry old column numbers. If heading 5 was noted and columns 2 to 3 are
    // removed, the flags from 2 on are dropped and every heading from 2 to the new last column is
    // noted instead.
    const bool moved =
        std::find(m_batchHeadings.begin() + firstCol, m_batchHeadings.end(), true) != m_batchHeadings.end();
    m_batchHeadings.resize(first);
    if (moved)
        NoteHeadingsChanged(firstCol, m_colCount);
}

void CGridModel::EndBatch() {
    // Batches nest and only the outermost end sends signals; a call without an open batch does
    // nothing.
    if (m_batch == 0 || --m_batch > 0)
        return;
    // The notes are taken out and reset before any signal goes out, so a slot that opens a batch
    // of its own starts with none.
    const bool data = std::exchange(m_batchData, false);
    const std::vector<bool> headings = std::exchange(m_batchHeadings, {});
    const int firstRowHeading = std::exchange(m_batchFirstRowHeading, INT_MAX);
    // Rows may have been removed since they were noted, hence the clamp. With nothing noted, first
    // is INT_MAX and last is 0, which fails the final test.
    const int lastRowHeading = std::min(std::exchange(m_batchLastRowHeading, 0), m_rowCount);
    if (data && m_rowCount > 0 && m_colCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, m_colCount - 1));
    const int lastCol = std::min(static_cast<int>(headings.size()) - 1, m_colCount);
    // Neighbouring flags share one signal: columns 2, 3 and 5 give sections 1 to 2 and then
    // section 4.
    for (int first = 1; first <= lastCol; ++first) {
        if (!headings[static_cast<size_t>(first)])
            continue;
        int last = first;
        while (last < lastCol && headings[static_cast<size_t>(last) + 1])
            ++last;
        emit headerDataChanged(Qt::Horizontal, first - 1, last - 1);
        first = last;
    }
    if (firstRowHeading <= lastRowHeading)
        emit headerDataChanged(Qt::Vertical, firstRowHeading - 1, lastRowHeading - 1);
}

// Replaces the cell's own style whole, without an undo record, and reports DataModified even if
// the value is the same.
void CGridModel::SetCellStyleRaw(int row, int col, const CGridStyle& style) {
    if (!IsValidCell(row, col))
        return;
    RowData(row).Put(col, style);
    EmitCellChanged(row, col);
    emit DataModified();
}

// The caller makes sure the cell exists. Replace discards the old style and Override lays the new
// one on top. The remaining mode merges the old style over the new, so only parts the cell had not
// set are filled in. A change that leaves the value alone updates the views but makes no undo
// record and no DataModified.
void CGridModel::StyleOneCell(int row, int col, const CGridStyle& style, EStyleMode mode) {
    CGridStyle before = GetCellStyle(row, col);
    CGridStyle after = before;
    if (mode == EStyleMode::Replace) {
        after = style;
    } else if (mode == EStyleMode::Override) {
        after.Merge(style);
    } else {
        CGridStyle under = style;
        under.Merge(before);
        after = under;
    }
    const bool valueChanged = before.value != after.value;
    RowData(row).Put(col, after);
    EmitCellChanged(row, col);
    if (valueChanged) {
        // A transaction opened while recording was off has no macro, and its commit flushes
        // nothing, so changes made in it are pushed at once instead of gathered.
        if (Recording()) {
            // Inside a transaction the cell changes gather into one record.
            if (!m_transactions.empty() && m_transactions.back())
                m_pendingCells.push_back({row, col, before, after});
            else
                m_undo.push(new CGridCellsCommand(*this, {{row, col, before, after}}));
        }
        emit DataModified();
    }
}

void CGridModel::SetStyleRange(const CGridRange& range, const CGridStyle& style, EStyleMode mode) {
    auto apply = [&](CGridStyle& target) {
        if (mode == EStyleMode::Replace)
            target = style;
        else if (mode == EStyleMode::Override)
            target.Merge(style);
        else {
            CGridStyle under = style;
            under.Merge(target);
            target = under;
        }
    };
    // Table, column and row styles are changed in their own layer, without undo records, and end
    // in one signal for the whole table. Column and row ranges start at 1 at the lowest, so they
    // leave the heading slots alone.
    switch (range.kind) {
    case EGridRangeKind::Table:
        apply(m_tableStyle);
        break;
    case EGridRangeKind::Cols:
        for (int c = std::max(range.left, 1); c <= std::min(range.right, m_colCount); ++c)
            apply(m_colStyles[size_t(c)]);
        break;
    case EGridRangeKind::Rows:
        for (int r = std::max(range.top, 1); r <= std::min(range.bottom, m_rowCount); ++r)
            apply(RowData(r).OwnStyle());
        break;
    case EGridRangeKind::Cells: {
        const CGridRange c = range.Clipped(m_rowCount, m_colCount);
        for (int r = c.top; r <= c.bottom; ++r)
            for (int col = c.left; col <= c.right; ++col)
                StyleOneCell(r, col, style, mode);
        // StyleOneCell has already signalled each cell, so the whole-table signal is skipped.
        return;
    }
    }
    EmitWholeTableChanged();
}

void CGridModel::ClearStyleParts(const CGridRange& range, const CGridStyle& parts) {
    const CGridRange c = range.Clipped(m_rowCount, m_colCount);
    for (int r = c.top; r <= c.bottom; ++r) {
        for (int col = c.left; col <= c.right; ++col) {
            // The argument acts as a mask: what counts is whether a part is set, not what it
            // holds. Once cleared from the cell, a part shows through from its row, column or
            // table.
            CGridStyle s = GetCellStyle(r, col);
            if (parts.value)
                s.value.reset();
            if (parts.control)
                s.control.reset();
            if (parts.choices)
                s.choices.reset();
            if (parts.interior)
                s.interior.reset();
            if (parts.readOnly)
                s.readOnly.reset();
            // Replace is needed because merging can add or change parts but not unset them.
            StyleOneCell(r, col, s, EStyleMode::Replace);
        }
    }
}

void CGridModel::SetValue(int row, int col, const QString& value) {
    if (!IsValidCell(row, col))
        return;
    // Only the value is set here, so Override leaves the cell's other parts as they were. Row 0
    // and column 0 are valid targets, which is how headings get their texts.
    CGridStyle s;
    s.value = value;
    StyleOneCell(row, col, s, EStyleMode::Override);
}

void CGridModel::SetValueRange(const CGridRange& range, const QString& value) {
    const CGridRange c = range.Clipped(m_rowCount, m_colCount);
    for (int r = c.top; r <= c.bottom; ++r)
        for (int col = c.left; col <= c.right; ++col)
            SetValue(r, col, value);
}

QString CGridModel::GetDisplayText(int row, int col) const {
    const CGridStyle s = GetStyle(row, col);
    const EGridControl control = s.GetControl();
    // A check box shows its state through Qt::CheckStateRole, so it has no text beside it.
    if (IsCheckBoxControl(control))
        return QString();
    // Without control objects the stored value is shown unconverted.
    if (!m_controls)
        return s.GetValue();
    return m_controls->Get(control).GetControlText(s.GetValue(), s);
}

QVariant CGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = GridRow(index), col = GridCol(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Editors get the same converted text that the cell displays, not the stored value.
        return GetDisplayText(row, col);
    case Qt::CheckStateRole: {
        const CGridStyle s = GetStyle(row, col);
        if (!IsCheckBoxControl(s.GetControl()))
            return {};
        // Only "1", ignoring surrounding blanks, counts as checked; an empty value or "true" is
        // unchecked.
        return s.GetValue().trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole: {
        const CGridStyle s = GetStyle(row, col);
        if (s.interior)
            return ToQColor(*s.interior);
        return {};
    }
    case Qt::ForegroundRole: {
        const CGridStyle s = GetStyle(row, col);
        if (s.textColour)
            return ToQColor(*s.textColour);
        return {};
    }
    case Qt::TextAlignmentRole: {
        const CGridStyle s = GetStyle(row, col);
        if (s.align)
            return int(ToQtAlign(*s.align));
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    case Qt::ToolTipRole: {
        // The cell's own tip comes first; if it is missing or empty, the tip of the merged style
        // is used.
        QString tip = GetCellStyle(row, col).GetUserAttribute(kToolTipAttribute);
        if (tip.isEmpty())
            tip = GetStyle(row, col).GetUserAttribute(kToolTipAttribute);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

QVariant CGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return GetValue(0, section + 1);
    // A row without a heading text shows its number, so section 0 reads "1". Column headings have
    // no such fallback.
    const QString text = GetValue(section + 1, 0);
    return text.isEmpty() ? QString::number(section + 1) : text;
}

Qt::ItemFlags CGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const CGridStyle s = GetStyle(GridRow(index), GridCol(index));
    const EGridControl c = s.GetControl();
    // Check boxes and push buttons are excluded because they have no text editor to open.
    if (!s.IsReadOnly() && c != EGridControl::Static && c != EGridControl::PushButton &&
        !IsCheckBoxControl(c))
        f |= Qt::ItemIsEditable;
    return f;
}

void CGridModel::SortRows(int col, bool ascending) {
    // Column 0 is accepted and sorts by the stored row headings; the numbers shown for empty
    // headings play no part.
    if (m_rowCount < 2 || col < 0 || col > m_colCount)
        return;
    std::vector<int> order(static_cast<size_t>(m_rowCount));
    for (int i = 0; i < m_rowCount; ++i)
        order[size_t(i)] = i + 1;
    // Keys are read once, before the rows move, and hold stored values rather than display texts.
    std::vector<QString> keys(static_cast<size_t>(m_rowCount) + 1);
    for (int r = 1; r <= m_rowCount; ++r)
        keys[size_t(r)] = GetValue(r, col);
    // Descending order swaps the arguments instead of reversing the result, so rows with equal
    // keys keep their order both ways. It also puts texts before numbers.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ascending ? SortLess(keys[size_t(a)], keys[size_t(b)])
                         : SortLess(keys[size_t(b)], keys[size_t(a)]);
    });
    beginResetModel();
    std::vector<CGridRowPtr> sorted;
    sorted.reserve(m_rows.size());
    // The heading row stays in front whatever the order.
    sorted.push_back(std::move(m_rows[0]));
    for (int r : order)
        sorted.push_back(std::move(m_rows[size_t(r)]));
    m_rows = std::move(sorted);
    endResetModel();
    // Recorded changes name rows that have moved.
    m_undo.clear();
    emit DataModified();
}

// Returns, for each new position, the old column number now standing there, so a caller can
// rearrange its own data per column. When nothing is sorted this is 1, 2, 3 and so on.
std::vector<int> CGridModel::SortCols(int row, bool ascending) {
    std::vector<int> order(static_cast<size_t>(m_colCount));
    for (int i = 0; i < m_colCount; ++i)
        order[size_t(i)] = i + 1;
    if (m_colCount < 2 || row < 0 || row > m_rowCount)
        return order;
    std::vector<QString> keys(static_cast<size_t>(m_colCount) + 1);
    for (int c = 1; c <= m_colCount; ++c)
        keys[size_t(c)] = GetValue(row, c);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ascending ? SortLess(keys[size_t(a)], keys[size_t(b)])
                         : SortLess(keys[size_t(b)], keys[size_t(a)]);
    });
    std::vector<int> newPos(static_cast<size_t>(m_colCount) + 1);
    // Turns the order around into old column to new position: with the order 3, 1, 2, column 3
    // goes to 1, column 1 to 2 and column 2 to 3.
    for (int i = 0; i < m_colCount; ++i)
        newPos[size_t(order[size_t(i)])] = i + 1;
    beginResetModel();
    for (auto& r : m_rows) {
        // Row headings in column 0 stay in place; the column headings in row 0 move with their
        // cells.
        if (r)
            r->RenumberCells([&newPos](int col) { return col == 0 ? 0 : newPos[size_t(col)]; });
    }
    // Column styles travel with their columns, or cells would inherit from whichever column now
    // has their old number.
    std::vector<CGridStyle> styles(m_colStyles.size());
    styles[0] = std::move(m_colStyles[0]);
    for (int c = 1; c <= m_colCount; ++c)
        styles[size_t(newPos[size_t(c)])] = std::move(m_colStyles[size_t(c)]);
    m_colStyles = std::move(styles);
    endResetModel();
    NoteColumnsMoved(1);
    // Recorded cell changes name the old column numbers, so they no longer fit.
    m_undo.clear();
    emit DataModified();
    return order;
}
