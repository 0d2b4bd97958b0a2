#pragma once

#include <QKeyCombination>
#include <span>

class CMainFrame;

// When a command can be chosen. A command without a handler stays greyed
// whatever its rule says.
using CommandEnabling = bool (*)(const CMainFrame& frame);
bool EnabledAlways(const CMainFrame& frame);
bool EnabledWithJob(const CMainFrame& frame); // a job window is open

// What the frame does after a command ran.
enum class EMenuRefresh { Keep, Rebuild };
// A plain command, or an on/off switch shown with a check mark.
enum class ECommandStyle { Plain, Toggle };

inline constexpr int kNoToolBarPicture = -1;
inline constexpr int kNoHelpContext = 0;

// One command of the main frame: everything the actions, the menus, the tool
// bar, the status bar and the help know about it. Adding a command is adding
// a row here (and its place in a menu list below).
struct CCommand {
    int id;                       // AppId number, also the action's data
    const char* menuText;         // with its "&" mnemonic
    QKeyCombination shortcut;     // none when its key is 0
    int toolBarPicture;           // index in the tool bar strip; the bar shows them in this order
    const char* statusPrompt;     // the status bar's text while the command is pointed at
    int helpContext;              // number the help is asked for about the command
    CommandEnabling enabled;      // rule for when the command can be chosen
    void (*handler)(CMainFrame&); // null: not offered, always greyed
    EMenuRefresh after = EMenuRefresh::Keep;
    ECommandStyle style = ECommandStyle::Plain;
};

std::span<const CCommand> Commands();
// The row of a command number, or null.
const CCommand* FindCommand(int id);

// Entries of a menu list besides command numbers.
inline constexpr int kMenuSeparator = 0;
inline constexpr int kMenuRecentFiles = -1; // the recent files, then a separator when there are any
inline constexpr int kMenuWindowList = -2;  // a separator and one entry per job window

struct CMenuLayout {
    const char* title;
    std::span<const int> items;
};

// The menu bar while no job is open, and with one.
std::span<const CMenuLayout> MenusWithoutJob();
std::span<const CMenuLayout> MenusWithJob();
