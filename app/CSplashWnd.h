#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEvent;

// The picture shown over the main window while the program starts. It
// closes after three seconds or at the first key or mouse press anywhere in
// the program (that press does nothing else), and then hands over to the
// tip of the day through the handler it was shown with.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 3000;

    ~CSplashWnd() override;

    // The command line's answer: whether a splash window may show at all.
    static void EnableSplash(bool enable);
    static bool IsSplashEnabled();
    // Makes and shows the one splash window over `parent` when allowed and
    // none exists; nothing when its picture is missing. `onHidden` runs once
    // the window is gone (after the event that closed it has been handled,
    // while `parent` lives): the application shows the tip of the day there.
    static void ShowSplash(QWidget* parent, std::function<void()> onHidden);
    // The splash window now showing, or null.
    static CSplashWnd* Current();

    // Sees every event of the program first while a splash window shows: a
    // key or mouse button press hides it and is eaten (true).
    static bool PreTranslateAppMessage(QObject* watched, QEvent* event);

    // Closes the window, repaints its parent and queues the handler it was
    // shown with.
    void HideSplashScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CSplashWnd(const QPixmap& picture, QWidget* parent, std::function<void()> onHidden);

    QPixmap m_picture;
    std::function<void()> m_onHidden;
    int m_timerId = 0;
};
