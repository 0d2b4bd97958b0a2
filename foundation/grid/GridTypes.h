#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Cell addressing of the grid: rows and columns count from 1; row 0 holds the
// column headings and column 0 the row headings.

// What a range covers. Rows, Cols and Table ranges reach to the end of the
// table however it grows; their open sides hold kGridRangeOpen.
enum class EGridRangeKind { Cells, Rows, Cols, Table };
inline constexpr int kGridRangeOpen = 0x7fffffff;

// A rectangle of cells, both corners included.
struct CGridRange {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;
    EGridRangeKind kind = EGridRangeKind::Cells;

    static CGridRange Cell(int row, int col) { return {row, col, row, col}; }
    static CGridRange Cells(int top, int left, int bottom, int right) { return {top, left, bottom, right}; }
    static CGridRange Rows(int first, int last) {
        return {first, 0, last, kGridRangeOpen, EGridRangeKind::Rows};
    }
    static CGridRange Cols(int first, int last) {
        return {0, first, kGridRangeOpen, last, EGridRangeKind::Cols};
    }
    static CGridRange Table() { return {0, 0, kGridRangeOpen, kGridRangeOpen, EGridRangeKind::Table}; }
    bool IsValid() const { return top <= bottom && left <= right; }
    // The range cut to a table of `rows` x `cols` (headings included).
    CGridRange Clipped(int rows, int cols) const;
    bool operator==(const CGridRange&) const = default;
};

// First and last row of one whole-row selection.
struct CGridRowSpan {
    int first = 0;
    int last = -1;
    bool operator==(const CGridRowSpan&) const = default;
};

using CGridRangeList = std::vector<CGridRange>;

// The cell controls. Their names are the ones layouts and callers use.
enum class EGridControl {
    Edit,
    UnitVal,      // measured value: stores the base unit, shows the user's unit
    DropDownList, // choice from a fixed list
    ComboBox,     // editable text with a choice list
    CheckBox,     // stores "1" / "0"
    CheckBox3d,   // the same, drawn raised
    PushButton,   // shows its value as a button caption
    Static,       // text only, never edited
};
inline constexpr int kGridControlKinds = 8;

inline constexpr char kCtrlNameEdit[] = "Edit";
inline constexpr char kCtrlNameUnitVal[] = "UnitValCtrl for GridWnd";
inline constexpr char kCtrlNameDropDownList[] = "MFC DropDownList";
inline constexpr char kCtrlNameComboBox[] = "MFC ComboBox";
inline constexpr char kCtrlNameCheckBox[] = "Checkbox, 1/0";
inline constexpr char kCtrlNameCheckBox3d[] = "Checkbox, 3d-Effect";
inline constexpr char kCtrlNamePushButton[] = "Pushbutton";
inline constexpr char kCtrlNameStatic[] = "Static";

// Control id of the unit-valued cell and its unit-kind user attribute.
inline constexpr int kUnitValControlId = 6039;
inline constexpr int kUnitKindAttribute = 6041;
// User attribute holding a cell's (or, on a row style, a whole row's) tool tip.
inline constexpr int kToolTipAttribute = 6042;

// The number at the start of a cell text (blanks around allowed), read with
// "." whatever the locale. With `whole`, nothing may follow it.
bool GridReadNumber(const QString& text, double& out, bool whole);

// False when the name is no control; `control` is then left alone.
bool GridControlFromName(const QString& name, EGridControl& control);
bool IsCheckBoxControl(EGridControl control);

// Colour values are red + 256 x green + 65536 x blue.
constexpr quint32 GridRgb(int r, int g, int b) {
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}
inline constexpr quint32 kGridReadOnlyGrey = GridRgb(192, 192, 192);
inline constexpr quint32 kGridWhite = GridRgb(255, 255, 255);
inline constexpr quint32 kGridCornerColour = GridRgb(128, 128, 255);

// What a grid tells its parent (CSGridWnd::GridNotify, sent synchronously).
// Nothing else travels with it: the parent asks the grid for the current
// cell or the selection.
enum class EGridNotify {
    CellMoved,     // the current cell moved; after RowChanged when both are sent
    RowChanged,    // the current cell moved to another row
    ButtonClicked, // a button inside a cell's control was clicked
    CellDblClk,    // after the grid's own double-click handling
    CellModified,  // a cell's value changed; also once after an expression edit
    RowsDeleting,  // the parent may veto with SetGridDeleteAllowed(false)
    RowAppended,   // the new row is there and the current cell in it
    Activated,     // the grid gained the focus from outside
    Deactivated,   // after the current cell's edit was stored
    RowsSorted,    // by a double click on a column heading
    RowsDeleted,   // after the rows went
    CellChanging,  // the current cell is about to move and is still at its old place
    FillDone,      // a drag-to-fill finished
};

// What the grid's expression commands fill the selected cells with: the
// number an expression evaluates to, or a text built from the row's texts.
enum class EExpressionMode { Evaluate, Format };

// Current-cell moves.
enum EGridMove : int {
    kGridMoveUp = 1,
    kGridMoveLeft = 2,
    kGridMoveDown = 3,
    kGridMoveRight = 4,
    kGridMoveLastRow = 8,
    kGridMoveFirstCol = 9, // first column after the frozen ones
    kGridMoveLastCol = 10,
    kGridMoveLastCell = 12,
};

// A paste may add at most this many rows.
inline constexpr int kGridPasteRowLimit = 999999;
