#pragma once

#include <QString>

class CRingsInst;

// Context help: a dialog's, page's or command's number leads to one of the
// help file's twenty numbered contexts.

inline constexpr unsigned kHelpContextCommand = 1; // the only help command handled
// The toolkit's offset of a command's number in the help data (dialogs and
// pages have 0x20000).
inline constexpr unsigned kHelpCommandBase = 0x10000;

// Position (1 to 20) of the low 16 bits of `helpData` in the context table;
// 0 when the number has no context of its own.
int HelpContextPosition(unsigned helpData);

// The help file's anchor for a position: "context-N", or "" (the file's
// default topic) for 0.
QString HelpContextAnchor(int position);

// Shows the help file of `paths` (through the UI services) at the context of
// `helpData` when `command` is the context command; any other command does
// nothing.
void ShowContextHelp(const CRingsInst& paths, unsigned helpData, unsigned command);
