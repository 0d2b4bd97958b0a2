#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

// A tip window that shows a text when the mouse rests over a spot of its
// owner (the layout window). The owner feeds it every mouse move with the
// text of the spot; after the delay, with the cursor not moved, the tip shows
// beside the cursor until the mouse leaves the spot, a button or key is
// pressed or the application loses the focus. At most one tip of the process
// is shown at a time.
class CInfoTip : public QWidget {
    Q_OBJECT
public:
    // Offsets of the tip from the cursor and the resting time before it shows.
    static constexpr int kDefaultOffsetX = 10;
    static constexpr int kDefaultOffsetY = 5;
    static constexpr int kDelayMs = 1000;

    CInfoTip();
    ~CInfoTip() override;

    // Makes the tip's window (10 by 10 at the origin, hidden) owned by
    // `owner`. False when there is no owner.
    virtual bool Create(QWidget* owner);
    // Stops the timer and hides before the window goes.
    void DestroyWindow();

    // The owner switches tracking on and off.
    void SetTipEnabled(bool enabled) { m_enabled = enabled; }
    bool IsTipEnabled() const { return m_enabled; }

    // `point` in the owner's client coordinates; `text` the spot's tip.
    void TrackMouse(const QPoint& point, const QString& text);
    void Hide();

    QString TipText() const { return m_text; }
    QRect HideRect() const { return m_hideRect; }
    bool IsTimerRunning() const { return m_timer.isActive(); }

    // The tip now shown by any owner, or null.
    static CInfoTip* ShownTip();
    static int TipCount();
    static const QFont& TipFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnTimer();
    void ShowTip();

    QPointer<QWidget> m_owner;
    QString m_text;
    int m_offsetX = kDefaultOffsetX;
    int m_offsetY = kDefaultOffsetY;
    QRect m_hideRect;
    QPoint m_point{-1, -1};
    bool m_created = false;
    bool m_enabled = false;
    QTimer m_timer;

    friend class CInfoTipHook;
};
