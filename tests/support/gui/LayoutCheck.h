#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

// Whether the contents of the window's scroll areas may need scrolling to
// be reached, or must show whole.
enum class EScrolling { Allowed, NotNeeded };

// Checks a window as the user sees it once laid out: every visible control
// lies inside what holds it (a scroll area's contents count as reachable,
// unless scrolling is not to be needed), no control overlaps another, every
// label, button and group heading has the room its text needs in its font,
// and every column of every table can be scrolled into view. The windows of
// a multiple-document area must lie inside its workspace; each is checked
// as a window of its own. Returns one line per fault, naming the control.
QStringList LayoutFaults(QWidget& window, EScrolling scrolling = EScrolling::Allowed);

// Lets the layouts of the window take in every change of its controls, level
// by level, as the event loop would.
void SettleLayouts(QWidget& window);

// Shows the window at `size`, lets its layouts settle, and checks it.
QStringList LayoutFaultsAt(QWidget& window, QSize size, EScrolling scrolling = EScrolling::Allowed);
