#pragma once

#include "foundation/grid/CGridView.h"
#include "foundation/util/BitmapMode.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMenu;

// The program's table window: a CGridView with the layout named by its
// window text, translated headings, permissions for deleting, appending and
// pasting rows, Tab and Delete handling, unit-valued columns, column checks,
// column widths kept in the profile, the right-click menu, a background
// picture and the notifications of EGridNotify to its parent (signal
// GridNotify, sent synchronously; the parent may call back into the grid while
// handling it).
class CSGridWnd : public CGridView {
    Q_OBJECT
public:
    explicit CSGridWnd(QWidget* parent = nullptr, int controlId = 0);
    ~CSGridWnd() override;

    int ControlId() const { return m_controlId; }

    // Loads the layout named by the window text (set it first, or pass it
    // here) when the grid has none yet; `translate` translates the headings
    // (dialog grids). A missing layout leaves an empty grid.
    void Initialize(const QString& layoutName = QString(), bool translate = true);
    bool HasLayout() const { return m_hasLayout; }
    void TranslateHeadings();

    void SetAllowDeleteRows(bool allow) { m_allowDeleteRows = allow; }
    void SetAllowPasteAddRows(bool allow) { m_allowPasteAddRows = allow; }
    void SetAllowAppendRow(bool allow) { m_allowAppendRow = allow; }
    bool GetAllowDeleteRows() const { return m_allowDeleteRows; }
    bool GetAllowPasteAddRows() const { return m_allowPasteAddRows; }
    bool GetAllowAppendRow() const { return m_allowAppendRow; }

    virtual bool GetModifiedFlag() const { return m_modified; }
    // Clearing the flag also makes the table as it stands the one that rows
    // appended later are measured against (see DropUntouchedAppendedRows).
    void SetModifiedFlag(bool modified);

    // Removes the rows at the end of the table that Tab or "Append Row" added
    // and the user has not changed since the parent's RowAppended filled
    // them; one row always stays. When the table then holds what it held
    // before the first of them while unmodified, the modified flag is cleared
    // again. Returns the number of rows removed.
    int DropUntouchedAppendedRows();

    // Picture drawn in the empty area right of the last column and below the
    // last row.
    void SetBackgroundBitmap(int bitmapId, EBitmapMode mode);
    int GetBackgroundBitmapId() const { return m_bitmapId; }
    EBitmapMode GetBackgroundBitmapMode() const { return m_bitmapMode; }

    void SetColReadOnly(int col, bool readOnly);
    void SetRangeUnitKind(const CGridRange& range, const QString& kind);
    void SetColUnitKind(int col, const QString& kind);
    void SetColsUnitKind(int first, int last, const QString& kind);
    void SetColLength(int col);
    // The column holds counts: a typed value must be a whole number from 0
    // to `max` (the editor keeps a refused text and says why) and is stored
    // in its plain form.
    void SetColQuantity(int col, std::int64_t max);
    // The column holds numbers: a value that is no finite number, or one
    // beyond `limit` either way (in the stored unit: millimetres for a
    // length), is refused when typed and by CheckColNumbers. An infinite
    // limit takes any finite number.
    void SetColNumberLimit(int col, double limit);
    void SetCellChoiceList(int row, int col, const QStringList& choices);
    void SetColChoiceList(int col, const QStringList& choices);
    // The open editor's live text for the current cell, else the stored value.
    QString GetCellText(int row, int col) const;

    // The expression commands of the column's right-click menu; the grid's
    // owner gives the editor they run (SetExpressionEditor).
    void EnableExpressionCommands(int col, bool evaluate, bool format);
    void GetExpressionCommands(int col, bool& evaluate, bool& format) const;

    // Column checks; each is true when it found a fault (and, with `show`,
    // moved to the cell and said so).
    using RowExcuse = bool (*)(CSGridWnd& grid, int row);
    bool CheckColNotEmpty(int col, RowExcuse excuse, bool show);
    bool CheckColUnique(int col, bool show);
    // A count column's cells that reached it untyped (paste, fill,
    // expressions) are held to the rule typing is.
    bool CheckColQuantities(int col, bool show);
    // A number column's cells, however their values came (paste, fill,
    // expressions, imports), held to its number limit. A hidden column is
    // not checked: the user could not see the cell it names.
    bool CheckColNumbers(int col, bool show);
    static bool IsRowEmpty(CSGridWnd& grid, int row);
    bool IsValidCol(int col) const { return col > 0 && col <= GetColCount(); }

    // Column widths in the profile section "Grid" under the layout name.
    void LoadColumnLayout(const QString& layoutName);
    void SaveColumnLayout();
    // A width change that leaves the modified flag as it was.
    void SetColWidthKeepModified(int col, int width);

    // The commands of the right-click menu.
    void OnFindInColumn();
    bool CutIfAllowed();
    bool PasteAddingRows();
    void OnEditDelete();
    void OnInsertRow();
    void OnAppendRow();
    void OnEvaluateExpression() { EditData(EExpressionMode::Evaluate); }
    void OnFormatExpression() { EditData(EExpressionMode::Format); }
    // Fills the selected cells through the grid's expression editor. Without
    // one the grid was made without what its enabled commands need (see
    // ReportMissingService).
    void EditData(EExpressionMode mode);
    using ExpressionEditor = std::function<void(CSGridWnd& grid, EExpressionMode mode)>;
    void SetExpressionEditor(ExpressionEditor editor) { m_expressionEditor = std::move(editor); }

    bool CanDeleteSelectedRows();
    // True when the selection was handled as a row deletion (also when the parent vetoed).
    bool DeleteSelectedRows();

    // The right-click menu for a cell of `col`, built but not shown.
    std::unique_ptr<QMenu> BuildPopupMenu(int col);
    bool CopyCells() override;
    bool CutCells() override { return CutIfAllowed(); }
    bool PasteCells() override { return PasteAddingRows(); }

    // Sends a notification to the parent now.
    void Notify(EGridNotify what);
    // The parent's answer to RowsDeleting (rows about to be deleted):
    // false cancels the deletion. Each deletion starts with it true.
    void SetGridDeleteAllowed(bool allowed) { m_deleteAllowed = allowed; }
    bool GridDeleteAnswer() const { return m_deleteAllowed; }

signals:
    void GridNotify(CSGridWnd* grid, EGridNotify what);

protected:
    bool OnCanSelectCurrentCell(int oldRow, int oldCol, int newRow, int newCol) override;
    void OnCurrentCellMoved(int row, int col) override;
    void OnModifyCell(int row, int col) override;
    void OnCellButtonClicked(int row, int col) override;
    void OnCellDblClk(int row, int col) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRowsSorted() override;
    bool OnFillCells(const CGridRange& source, const CGridRange& target) override;
    void OnFillDone() override;
    bool ProcessKeys(QKeyEvent* event) override;
    void OnRightClick(int row, int col, const QPoint& globalPos) override;
    void OnDrawGrid(QPainter& painter) override;
    void OnDataModified() override;

private:
    bool HandleTab(bool backwards);
    // After RowAppended: remembers the new last row as the parent left it.
    void NoteAppendedRow(bool wasModified);
    void ForgetAppendedRows();
    QStringList RowValues(int row) const;
    bool HandleFindKey(QKeyEvent* event);
    std::vector<int> MergedSelectedRows() const;
    void RemoveRowSet(const std::vector<int>& rows);
    void FocusCell(int row, int col);
    void ApplyCornerColour();

    int m_controlId;
    int m_bitmapId = 0;
    EBitmapMode m_bitmapMode = EBitmapMode::Tile;
    bool m_allowDeleteRows = true;
    const bool m_deleteFallsThrough = true;
    const bool m_keepOneRow = true;
    bool m_allowPasteAddRows = true;
    bool m_allowAppendRow = true;
    bool m_modified = false;
    std::vector<int> m_evaluateCols;
    std::vector<int> m_formatCols;
    ExpressionEditor m_expressionEditor;
    QString m_layoutName;
    bool m_hasLayout = false;
    int m_lastReportedRow = -1;
    int m_lastReportedCol = -1;
    // The run of rows appended at the end of the table, each with its values
    // right after RowAppended, and the rows above the run as they were
    // when the first of it was appended to an unmodified table.
    struct AppendedRow {
        int row;
        QStringList values;
    };
    std::vector<AppendedRow> m_appended;
    bool m_baseKnown = false;
    std::vector<QStringList> m_baseRows;
    bool m_deleteAllowed = true;
};

// Appends the non-empty headings of the named layout (as stored, untranslated)
// to `headings`; returns the number of entries `headings` then holds.
int GetLayoutColumnHeadings(const QString& layoutName, QStringList& headings);

// The shown heading for a layout heading, found without regard to case; the
// heading itself when the table has no row for it.
QString TranslateGridHeading(const QString& heading, bool* found = nullptr);
