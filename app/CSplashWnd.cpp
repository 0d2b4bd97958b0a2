#include "app/CSplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {
bool g_splashEnabled = false;
QPointer<CSplashWnd> g_splash;

// Forwards the application's events to the splash window while it shows.
class CSplashEventFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        return CSplashWnd::PreTranslateAppMessage(watched, event);
    }
};

bool IsMousePress(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: {
        const auto button = static_cast<const QMouseEvent*>(event)->button();
        return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

// A key press comes first as a shortcut query and then as the press itself;
// the key that closed the splash window is eaten in both forms.
int g_keyToEat = 0;
} // namespace

CSplashWnd::CSplashWnd(const QPixmap& picture, QWidget* parent, std::function<void()> onHidden)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(picture), m_onHidden(std::move(onHidden)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    // Centred on the screen of the parent (or the primary one).
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->geometry().center() - rect().center());
    m_timerId = startTimer(kShowMilliseconds);
}

CSplashWnd::~CSplashWnd() {
    if (g_splash == this)
        g_splash = nullptr;
}

void CSplashWnd::EnableSplash(bool enable) {
    g_splashEnabled = enable;
}

bool CSplashWnd::IsSplashEnabled() {
    return g_splashEnabled;
}

CSplashWnd* CSplashWnd::Current() {
    return g_splash;
}

void CSplashWnd::ShowSplash(QWidget* parent, std::function<void()> onHidden) {
    if (!g_splashEnabled || g_splash)
        return;
    const QPixmap picture(QStringLiteral(":/app/splash.png"));
    if (picture.isNull())
        return;
    // One filter for the application's life: it still eats the rest of the
    // key press after the splash window is gone.
    static QPointer<CSplashEventFilter> filter;
    if (!filter) {
        filter = new CSplashEventFilter(qApp);
        qApp->installEventFilter(filter);
    }
    g_splash = new CSplashWnd(picture, parent, std::move(onHidden));
    g_splash->show();
    g_splash->repaint();
}

bool CSplashWnd::PreTranslateAppMessage(QObject* /*watched*/, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (isKey && g_keyToEat != 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == g_keyToEat) {
            if (event->type() == QEvent::KeyPress)
                g_keyToEat = 0;
            event->accept();
            return true;
        }
        g_keyToEat = 0;
    }
    if (!g_splash || !(isKey || IsMousePress(event)))
        return false;
    if (isKey && event->type() == QEvent::ShortcutOverride)
        g_keyToEat = static_cast<QKeyEvent*>(event)->key();
    event->accept();
    g_splash->HideSplashScreen();
    return true;
}

void CSplashWnd::HideSplashScreen() {
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    QWidget* owner = parentWidget();
    std::function<void()> onHidden = std::move(m_onHidden);
    g_splash = nullptr;
    close(); // deletes the window object
    if (owner)
        owner->update();
    // The tip dialog runs its own event loop: start it from the main loop,
    // not from inside the event that closed the splash window.
    if (onHidden)
        QTimer::singleShot(0, owner ? static_cast<QObject*>(owner) : qApp, std::move(onHidden));
}

void CSplashWnd::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CSplashWnd::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerId)
        HideSplashScreen();
}
