#pragma once

#include "foundation/grid/CGridRowData.h"
#include "foundation/grid/CGridStyle.h"
#include "foundation/grid/GridTypes.h"

#include <QAbstractTableModel>
#include <QUndoStack>
#include <climits>
#include <map>
#include <memory>
#include <vector>

class CGridControls;

// One cell's own style before and after a change, for undo.
struct CGridCellChange {
    int row;
    int col;
    CGridStyle before;
    CGridStyle after;
};

// The grid's data: row and column counts, sparse styles on cells, rows,
// columns and the whole table, and the undo stack of the changes made while
// undo is on. Addressing is the grid's: row 0 holds the column headings,
// column 0 the row headings, data from (1, 1). Qt sees only the data cells:
// Qt row r is grid row r + 1, Qt column c grid column c + 1.
class CGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CGridModel(QObject* parent = nullptr);
    ~CGridModel() override;

    // Counts exclude the heading row and column.
    int GetRowCount() const { return m_rowCount; }
    int GetColCount() const { return m_colCount; }
    // Adds empty rows or removes rows at the end.
    void SetRowCount(int rows);
    void SetColCount(int cols);
    // Inclusive grid row and column numbers; false when nothing was removed.
    bool RemoveRows(int first, int last);
    bool RemoveCols(int first, int last);

    // The effective style: table, column, row and cell styles laid over one another.
    CGridStyle GetStyle(int row, int col) const;
    // The cell's own style only (empty when it has none).
    CGridStyle GetCellStyle(int row, int col) const;
    const CGridStyle& GetColStyle(int col) const;
    const CGridStyle& GetRowStyle(int row) const;

    enum class EStyleMode {
        Override, // the given parts replace the ones there
        ApplyNew, // only parts not yet set are taken
        Replace,  // the style replaces the whole style
    };
    // Cells ranges style each cell; Rows, Cols and Table ranges style the rows,
    // columns or the table themselves, so rows added later get the style too.
    void SetStyleRange(const CGridRange& range, const CGridStyle& style,
                       EStyleMode mode = EStyleMode::Override);
    // Removes the parts set in `parts` from the cells of a Cells range.
    void ClearStyleParts(const CGridRange& range, const CGridStyle& parts);

    QString GetValue(int row, int col) const;
    void SetValue(int row, int col, const QString& value);
    // Sets every cell of a Cells range.
    void SetValueRange(const CGridRange& range, const QString& value);
    bool IsValidCell(int row, int col) const;

    // The control objects that turn stored values into shown text and back.
    void SetControls(CGridControls* controls) { m_controls = controls; }
    // The text a cell shows (a unit cell in the user's unit, a check box none).
    QString GetDisplayText(int row, int col) const;

    // Undo: changes are recorded while undo is on and recording is not held.
    QUndoStack* UndoStack() { return &m_undo; }
    void SetUndoEnabled(bool on) { m_undoEnabled = on; }
    // While held (nestable), nothing is recorded: programmatic filling.
    void HoldRecording(bool hold) { m_recordHold += hold ? 1 : -1; }
    void BeginTransaction(const QString& text);
    void CommitTransaction();

    // While a batch is open (nestable), the views hear of changed cells and
    // headings only as the last batch closes: one change of every data cell
    // and one per run of changed column headings, so that a table filled
    // cell by cell and row by row fits its columns to their headings once.
    // The data itself and DataModified are never held back.
    void BeginBatch() { ++m_batch; }
    void EndBatch();

    // Sorts data rows by the texts of a column (numbers by value), stably.
    void SortRows(int col, bool ascending);
    // Sorts data columns by the texts of a row, stably; returns the new order
    // (entry i: the old number of the column now at i + 1).
    std::vector<int> SortCols(int row, bool ascending);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Grid row/column of a Qt index and back.
    static int GridRow(const QModelIndex& index) { return index.row() + 1; }
    static int GridCol(const QModelIndex& index) { return index.column() + 1; }
    QModelIndex IndexOf(int row, int col) const { return index(row - 1, col - 1); }

    // Undo commands put rows back exactly as they were.
    std::vector<CGridRowPtr> TakeRows(int first, int last);
    void PutRows(int before, std::vector<CGridRowPtr> rows);
    void SetCellStyleRaw(int row, int col, const CGridStyle& style);

signals:
    // Cell data or the table's shape changed (the grid's modified flag follows it).
    void DataModified();

private:
    CGridRowData& RowData(int row);
    const CGridRowData* RowDataOrNull(int row) const;
    void EmitCellChanged(int row, int col);
    void EmitWholeTableChanged();
    void NoteHeadingsChanged(int firstCol, int lastCol);
    void NoteColumnsMoved(int firstCol);
    bool Recording() const;
    void Record(QUndoCommand* command);
    void FlushPendingCells();
    void StyleOneCell(int row, int col, const CGridStyle& style, EStyleMode mode);

    int m_rowCount = 0;
    int m_colCount = 0;
    std::vector<CGridRowPtr> m_rows;     // index = grid row, 0 the heading row
    std::vector<CGridStyle> m_colStyles; // index = grid column
    CGridStyle m_tableStyle;
    CGridControls* m_controls = nullptr;
    QUndoStack m_undo;
    bool m_undoEnabled = false;
    int m_recordHold = 0;
    int m_applyingUndo = 0;
    std::vector<bool> m_transactions;            // per open transaction: is it an undo macro
    std::vector<CGridCellChange> m_pendingCells; // of the innermost recording transaction
    // What the open batch holds back: data cells, column headings (by grid
    // column), row headings (a span of grid rows).
    int m_batch = 0;
    bool m_batchData = false;
    std::vector<bool> m_batchHeadings;
    int m_batchFirstRowHeading = INT_MAX;
    int m_batchLastRowHeading = 0;
    friend class CGridUndoScope;
};

// Marks undo or redo work under way, so the changes it makes are not recorded again.
class CGridUndoScope {
public:
    explicit CGridUndoScope(CGridModel& m) : m_model(m) { ++m_model.m_applyingUndo; }
    ~CGridUndoScope() { --m_model.m_applyingUndo; }

private:
    CGridModel& m_model;
};
