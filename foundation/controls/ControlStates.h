#pragma once

class QWidget;

// One row of a control-state table: in `state`, the control `controlId` is
// shown (`show` 1) or hidden (0), enabled or not, and by `kind` gets a text
// ('T', string id), a picture ('B', bitmap id) or, when it is a grid, a tiled
// background picture ('G', bitmap id). A row with state -1 ends a table.
struct CControlState {
    int state;
    int controlId;
    int kind;
    int resourceId;
    int show;
    int enable;
};

// Controls of a dialog are known by number: the number is set on the widget
// and found among the dialog's descendants.
void SetControlId(QWidget* control, int id);
QWidget* FindControlById(QWidget* dialog, int id);

int CountControlStates(const CControlState* table);
// Applies, in order, every row of the state whose control the dialog has.
void ApplyControlStates(QWidget* dialog, int state, const CControlState* table);

// The tables of the part, stock and inventory windows.
extern const CControlState kDiscPageStates[];
extern const CControlState kRingsPageStates[];
extern const CControlState kStockPageStates[];
extern const CControlState kStockInventoryStates[];
