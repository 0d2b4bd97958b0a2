#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

// What an edit key does in a grid window.
enum class EGridEditCommand { None, Copy, Cut, Paste, Undo, Redo, Delete };

// One edit key: the key with exactly these modifiers gives the command.
struct CGridEditKey {
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    EGridEditCommand command;
};

// The grid's edit keys are the usual ones with the alternate ones of the
// program's accelerators (Ctrl+Insert copy, Shift+Insert paste, Shift+Delete
// cut, Alt+Backspace undo). The first key of a command is the one its
// pop-up menu entry names.

// The command of a key press; None for a key the grid does not hold.
EGridEditCommand GridEditCommandFor(const QKeyEvent& event);
// The menu form of the first key of a command ("Ctrl-X", "Del"); empty for
// a command without a key.
QString GridEditKeyText(EGridEditCommand command);
