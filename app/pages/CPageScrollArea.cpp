#include "app/pages/CPageScrollArea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <algorithm>

CPageScrollArea::CPageScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    // The page builds its controls when first shown; the sheet's size must follow.
    page->installEventFilter(this);
}

bool CPageScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // Controls that changed while the page was hidden did not tell its
    // layout (a hidden widget passes no size change up): the page lays its
    // controls out afresh each time it shows.
    if (watched == widget() && event->type() == QEvent::Show) {
        if (QLayout* layout = widget()->layout())
            layout->invalidate();
    }
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        // The page's new controls may need more room than the window has:
        // the area sizes the page again (it would scroll it only after the
        // window's next resize otherwise).
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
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
