/*
 * Translates key presses into edit commands, and commands back into the key text a menu shows.
 * Both directions read one constant table, so a menu names only keys that the key lookup accepts.
 */
#include "foundation/grid/GridEditKeys.h"

#include <QKeyEvent>
#include <array>

namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Order matters within a command: Ctrl+X stands before Shift+Delete, so Cut is shown as "Ctrl-X".
// Swapping the two would show "Shift-Del" but leave the key lookup unchanged.
const std::array<CGridEditKey, 10> kKeys = {{
    {kCtrl, Qt::Key_X, EGridEditCommand::Cut},
    {kShift, Qt::Key_Delete, EGridEditCommand::Cut},
    {kCtrl, Qt::Key_C, EGridEditCommand::Copy},
    {kCtrl, Qt::Key_Insert, EGridEditCommand::Copy},
    {kCtrl, Qt::Key_V, EGridEditCommand::Paste},
    {kShift, Qt::Key_Insert, EGridEditCommand::Paste},
    {kCtrl, Qt::Key_Z, EGridEditCommand::Undo},
    {kAlt, Qt::Key_Backspace, EGridEditCommand::Undo},
    {kCtrl, Qt::Key_Y, EGridEditCommand::Redo},
    {kNone, Qt::Key_Delete, EGridEditCommand::Delete},
}};

// The keypad bit is left out, so Delete on the keypad, which Qt reports with KeypadModifier, still
// matches.
constexpr Qt::KeyboardModifiers kCompared =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

QString KeyName(Qt::Key key) {
    switch (key) {
    case Qt::Key_Delete:
        return QStringLiteral("Del");
    case Qt::Key_Insert:
        return QStringLiteral("Ins");
    case Qt::Key_Backspace:
        return QStringLiteral("Backspace");
    default:
        // Qt's codes for letter keys equal the Latin capitals, so Key_X gives "X". A key without a
        // printable code needs its own case above.
        return QString(QChar(static_cast<char16_t>(key)));
    }
}

} // namespace

EGridEditCommand GridEditCommandFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & kCompared;
    for (const CGridEditKey& k : kKeys)
        if (event.key() == k.key && modifiers == k.modifiers)
            return k.command;
    return EGridEditCommand::None;
}

QString GridEditKeyText(EGridEditCommand command) {
    for (const CGridEditKey& k : kKeys) {
        if (k.command != command)
            continue;
        QString text;
        if (k.modifiers & Qt::ControlModifier)
            text += QStringLiteral("Ctrl-");
        if (k.modifiers & Qt::ShiftModifier)
            text += QStringLiteral("Shift-");
        if (k.modifiers & Qt::AltModifier)
            text += QStringLiteral("Alt-");
        return text + KeyName(k.key);
    }
    return {};
}
