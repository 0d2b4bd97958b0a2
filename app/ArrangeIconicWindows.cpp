/*
 * Places the visible minimised subwindows from the bottom left corner of the viewport rightwards.
 */
#include "app/ArrangeIconicWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

void ArrangeIconicWindows(QMdiArea& area) {
    const QRect room = area.viewport()->rect();
    int x = 0;
    int bottom = room.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized() || window->isHidden())
            continue;
        const QSize size = window->size();
        // Without x > 0, a window wider than the viewport would leave an empty row below it if it
        // came first.
        if (x > 0 && x + size.width() > room.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}
