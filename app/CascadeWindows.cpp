#include "app/CascadeWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

void CascadeWindows(QMdiArea& area) {
    // The area's own cascade places and orders the windows at the size each
    // would like; this one then keeps them inside.
    area.cascadeSubWindows();
    const QRect workspace = area.viewport()->rect();
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (window->isMinimized() || window->isHidden())
            continue;
        QRect place = window->geometry();
        if (!workspace.contains(place.topLeft()))
            place.moveTopLeft(workspace.topLeft());
        place.setRight(std::min(place.right(), workspace.right()));
        place.setBottom(std::min(place.bottom(), workspace.bottom()));
        // Never below what the window can be made.
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        place.setSize(place.size().expandedTo(least));
        window->setGeometry(place);
    }
}
