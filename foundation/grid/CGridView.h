#pragma once

#include "foundation/grid/CGridModel.h"
#include "foundation/grid/GridTypes.h"

#include <QPointer>
#include <QTableView>
#include <memory>

class CGridControls;
class CGridDelegate;
class CGridFindDialog;
class QComboBox;

// The grid kit's table window over CGridModel: current cell and its moves,
// selection ranges, editing through the cell controls with range checks,
// copy, cut, paste, clearing, fill, sort, find, hidden columns, widths and
// read-only protection. The virtual hooks are where a grid window (CSGridWnd)
// adds its own behaviour; each is called synchronously at the point named.
class CGridView : public QTableView {
    Q_OBJECT
public:
    explicit CGridView(QWidget* parent = nullptr);
    ~CGridView() override;

    CGridModel& Model() { return *m_model; }
    const CGridModel& Model() const { return *m_model; }

    // Shape (counts exclude the headings).
    int GetRowCount() const { return m_model->GetRowCount(); }
    int GetColCount() const { return m_model->GetColCount(); }
    void SetRowCount(int rows) { m_model->SetRowCount(rows); }
    void SetColCount(int cols);
    bool RemoveRows(int first, int last) { return m_model->RemoveRows(first, last); }
    bool RemoveCols(int first, int last) { return m_model->RemoveCols(first, last); }

    // Cells.
    QString GetValueRowCol(int row, int col) const { return m_model->GetValue(row, col); }
    void SetValueRange(const CGridRange& range, const QString& value);
    CGridStyle GetStyleRowCol(int row, int col) const { return m_model->GetStyle(row, col); }
    void SetStyleRange(const CGridRange& range, const CGridStyle& style,
                       CGridModel::EStyleMode mode = CGridModel::EStyleMode::Override);
    // The text the cell's control shows for its stored value.
    QString GetControlText(int row, int col) const { return m_model->GetDisplayText(row, col); }

    // Columns: hidden state and widths (pixels). Column 0 is the row headings.
    void HideCols(int first, int last, bool hide = true);
    bool IsColHidden(int col) const;
    int GetColWidth(int col) const;
    // Never narrower than the column's heading drawn bold (HeadingFitWidth).
    virtual void SetColWidth(int col, int width);
    // The width at which the heading of `col` fits when it is drawn bold, as
    // it is while the current cell is in that column; 0 without a heading.
    int HeadingFitWidth(int col) const;
    // Widens the shown columns of the range whose bold heading does not fit;
    // run whenever a heading changes or a column is shown.
    void FitColumnsToHeadings(int first, int last);
    void SetFrozenCols(int cols) { m_frozenCols = cols; }
    int LastVisibleCol() const;
    int FirstUnfrozenCol() const;

    // Current cell; false when there is none.
    bool GetCurrentCell(int& row, int& col) const;
    // False when the move was refused (an edit that fails its check, a cell outside).
    bool SetCurrentCell(int row, int col, bool scroll = true);
    bool MoveCurrentCell(EGridMove move, int count = 1);
    // Stores an open editor's text into its cell; false (cell stays in edit) when its check fails.
    bool StoreCurrentCell();
    bool IsEditing() const;
    QWidget* CurrentEditor() const;
    // The open editor's text (a combo box with a chosen entry: the entry's text).
    bool GetEditorText(QString& text) const;

    // Selection as grid ranges; the current cell alone when nothing is selected and `orCurrent`.
    CGridRangeList GetSelectedRanges(bool orCurrent = false) const;
    // Ranges that span every column (rows picked by their headings, or the whole table).
    std::vector<CGridRowSpan> GetSelectedRowSpans() const;
    void SelectRange(const CGridRange& range, bool add = false);

    // Protection: while on, the user cannot change read-only cells.
    void SetReadOnlyProtection(bool on) { m_protection = on; }
    bool IsReadOnlyProtection() const { return m_protection; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool IsReadOnly() const { return m_readOnly; }
    bool IsCellUserReadOnly(int row, int col) const;
    // Drawing suspension (nestable); the last resume redraws. While it lasts
    // the model batches its change notices (CGridModel::BeginBatch), so the
    // columns fit their headings once, at the last resume.
    void LockUpdate(bool lock);
    bool IsUpdateLocked() const { return m_updateLock > 0; }
    void Redraw();

    // Undo.
    void SetUndoEnabled(bool on) { m_model->SetUndoEnabled(on); }
    void BeginTransaction(const QString& text) { m_model->BeginTransaction(text); }
    void CommitTransaction() { m_model->CommitTransaction(); }
    void Undo();
    void Redo();

    // The kit's clipboard work; each returns false when nothing was done.
    virtual bool CopyCells();
    virtual bool CutCells();
    virtual bool PasteCells();
    // Pastes tab-separated lines at the current cell.
    bool PasteText(const QString& text);
    // Clears the values of the selected cells that the user may change.
    bool ClearCells();
    // Rows a paste may add below the last row.
    void SetPasteRowLimit(int rows) { m_pasteRowLimit = rows; }
    int GetPasteRowLimit() const { return m_pasteRowLimit; }
    // Copies the first row (or column) of `source` through `target`, the two
    // steps of a drag-to-fill.
    bool FillCells(const CGridRange& source, const CGridRange& target);

    // Sorting from the column headings (double click).
    void SetSortByHeading(bool on) { m_sortByHeading = on; }
    bool SortRows(int col, bool ascending);

    void RunFindDialog();
    // The next cell of the current column from the current row down (wrapping) whose
    // shown text holds `text`, made current; false when there is none.
    bool FindInColumn(const QString& text);

    // Called by the delegate for a closed editor's text.
    void StoreEditorText(const QModelIndex& index, const QString& text);
    // Why `value` breaks the check of cell (row, col): a count that is no
    // whole number from 0 to its maximum, a number outside the cell's
    // range, or one beyond its number limit. Empty when it passes or the cell
    // has no check; an empty count, and a text that is no number in a
    // range-checked cell, pass (the column checks judge those).
    QString GetValueProblem(int row, int col, const QString& value) const;
    // The number-limit part of that check alone (GridNumberLimit.h).
    QString GetNumberLimitProblem(int row, int col, const QString& value) const;
    // The range check's message when `value` is a number outside the range of `style`.
    static QString RangeProblem(const CGridStyle& style, const QString& value);
    // Called by the delegate for each editor it makes: the editor remembers its own cell.
    void NoteEditor(QWidget* editor, const QModelIndex& index);
    // Keys of an open editor the grid handles itself (Tab); true when consumed.
    bool EditorKey(QKeyEvent* event);

protected:
    // Hooks. Defaults: allow / do nothing.
    virtual bool OnCanSelectCurrentCell(int oldRow, int oldCol, int newRow, int newCol);
    virtual void OnCurrentCellMoved(int row, int col);
    virtual void OnModifyCell(int row, int col);
    virtual void OnCellButtonClicked(int row, int col);
    virtual void OnCellDblClk(int row, int col);
    virtual void OnActivated();
    virtual void OnDeactivated();
    virtual void OnRowsSorted();
    virtual bool OnFillCells(const CGridRange& source, const CGridRange& target);
    virtual void OnFillDone();
    // Keys before the kit's own handling; true when consumed.
    virtual bool ProcessKeys(QKeyEvent* event);
    // A right click anywhere in the window: on a cell, on a heading (row or
    // column 0) or on the empty area (row 0, the column under the point or 0).
    virtual void OnRightClick(int row, int col, const QPoint& globalPos);
    // Painted after the table itself.
    virtual void OnDrawGrid(QPainter& painter);
    virtual void OnDataModified();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CGridSelectionModel;
    bool BeforeCurrentChange(const QModelIndex& current);
    // Keys that are no edit key of the grid: the check box's Space, then the view's own.
    void OtherKey(QKeyEvent* e);
    void ConnectHeadingMenus();
    bool CheckEditorValue(QWidget* editor);
    // The cell an editor was opened on; invalid once its row is gone.
    static QModelIndex EditorIndex(const QWidget* editor);
    // False for an editor this view has already closed (a commit queued before it closed).
    bool IsOpenEditor(const QWidget* editor) const;
    // A press away from a cell kept in edit: the edit is stored first, and a
    // refused edit swallows the press so the selection stays with the cell.
    bool RefusePressAway(QMouseEvent* event);
    void ToggleCheckBox(int row, int col);
    void OnFocusChanged(QWidget* old, QWidget* now);
    bool Owns(QWidget* w) const;
    QString CopyText(const CGridRange& range) const;
    void HeadingDoubleClicked(int section);
    // The drag-to-fill handle: a small square at the bottom-right corner of the selection.
    bool FillSourceRange(CGridRange& range) const;
    QRect FillHandleRect() const;
    void TrackFill(const QPoint& pos);

    CGridModel* m_model;
    std::unique_ptr<CGridControls> m_controls;
    CGridDelegate* m_delegate;
    QPointer<CGridFindDialog> m_find;
    int m_frozenCols = 0;
    bool m_protection = true;
    bool m_readOnly = false;
    int m_updateLock = 0;
    int m_pasteRowLimit = 0;
    bool m_sortByHeading = false;
    int m_sortCol = -1;
    bool m_sortAscending = true;
    bool m_keepEditing = false;
    bool m_checking = false;
    bool m_active = false;
    QModelIndex m_pressed;
    QPointer<QWidget> m_editor;
    bool m_pressRefused = false;
    bool m_filling = false;
    CGridRange m_fillSource;
    CGridRange m_fillTarget;
};
