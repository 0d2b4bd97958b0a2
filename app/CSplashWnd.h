#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEvent;

// The picture shown over the main window while the program starts. It
// closes after three seconds or at the first key or mouse press anywhere in
// the program (that press does nothing else), and then hands over to the
// tip of the day through the hide handler.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 3000;

    ~CSplashWnd() override;

    // The command line's answer: whether a splash window may show at all.
    static void EnableSplash(bool enable);
    static bool IsSplashEnabled();
    // Makes and shows the one splash window over `parent` when allowed and
    // none exists; nothing when its picture is missing.
    static void ShowSplash(QWidget* parent);
    // The splash window now showing, or null.
    static CSplashWnd* Current();
    // Called once the splash window is gone (after the event that closed it
    // has been handled): the application shows the tip of the day there.
    static void SetHideHandler(std::function<void()> handler);

    // Sees every event of the program first while a splash window shows: a
    // key or mouse button press hides it and is eaten (true).
    static bool PreTranslateAppMessage(QObject* watched, QEvent* event);

    // Closes the window, repaints its parent and queues the hide handler.
    void HideSplashScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CSplashWnd(const QPixmap& picture, QWidget* parent);

    QPixmap m_picture;
    int m_timerId = 0;
};
