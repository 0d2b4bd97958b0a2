#pragma once

#include <QScrollArea>

// Holds one page of the job's sheet. A job window smaller than the page's
// controls need scrolls the page rather than squeezing its controls over
// each other; the window's preferred size (as cascading the job windows uses
// it) is the page's own, not the small default of a scroll area.
class CPageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CPageScrollArea(QWidget* page, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
