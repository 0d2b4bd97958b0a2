#include "app/pages/CPageScrollArea.h"

#include <QEvent>

#include <algorithm>

CPageScrollArea::CPageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    // The page builds its controls when first shown; the sheet's size must follow.
    page->installEventFilter(this);
}

bool CPageScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

QSize CPageScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    if (!widget())
        return QScrollArea::sizeHint();
    QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    // A page whose layout trades height for width is as high as it is at that width.
    if (widget()->hasHeightForWidth())
        page.setHeight(std::max(page.height(), widget()->heightForWidth(page.width())));
    return page + QSize(frame, frame);
}
