/*
 * Shows a small text window beside the cursor once the mouse has rested on a spot. TrackMouse
 * stores the text and screen point and restarts a single-shot timer; when it fires, the tip
 * appears only if the cursor is still on that exact point. All tips share one hook object, made
 * with the first tip and deleted with the last, which holds the font and the tip now shown and
 * hides that tip on input events. Create has to succeed first, since TrackMouse and Hide do
 * nothing before it.
 */
#include "foundation/controls/CInfoTip.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

// The process-wide part shared by all tips: the font, the tip now shown and
// one application event filter that stands in for the keyboard hook and the
// mouse capture, so that a key, a button or a move off the spot anywhere in
// the application hides the tip shown.
class CInfoTipHook : public QObject {
public:
    CInfoTipHook() : font(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
        if (qApp)
            qApp->installEventFilter(this);
    }
    ~CInfoTipHook() override {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (shown && Hides(event))
            shown->Hide();
        // The base filter returns false, so the key or click that hides a tip still reaches its
        // target.
        return QObject::eventFilter(watched, event);
    }

    QFont font;
    int count = 0;
    CInfoTip* shown = nullptr;

private:
    // Reads shown without a check, so the caller has to test it for null first.
    bool Hides(QEvent* event) const {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::ApplicationDeactivate:
            return true;
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            return !shown->m_hideRect.contains(move->globalPosition().toPoint());
        }
        default:
            return false;
        }
    }
};

namespace {
std::unique_ptr<CInfoTipHook>& Hook() {
    static std::unique_ptr<CInfoTipHook> hook;
    return hook;
}
} // namespace

CInfoTip::CInfoTip() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    if (!Hook())
        Hook() = std::make_unique<CInfoTipHook>();
    ++Hook()->count;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CInfoTip::OnTimer);
}

CInfoTip::~CInfoTip() {
    // Runs while the hook still exists, because hiding clears the hook's pointer to this tip.
    DestroyWindow();
    if (--Hook()->count == 0)
        Hook().reset();
}

bool CInfoTip::Create(QWidget* owner) {
    if (!owner)
        return false;
    m_owner = owner;
    setFont(Hook()->font);
    setGeometry(0, 0, 10, 10);
    m_created = true;
    return true;
}

void CInfoTip::DestroyWindow() {
    m_timer.stop();
    // Has to come before m_created is cleared, since Hide returns at once for a tip that is not
    // created.
    Hide();
    m_created = false;
}

CInfoTip* CInfoTip::ShownTip() {
    return Hook() ? Hook()->shown : nullptr;
}

int CInfoTip::TipCount() {
    return Hook() ? Hook()->count : 0;
}

// While a tip exists the reference points into the hook, so it must not be kept beyond the last
// tip.
const QFont& CInfoTip::TipFont() {
    static const QFont fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return Hook() ? Hook()->font : fallback;
}

void CInfoTip::TrackMouse(const QPoint& point, const QString& text) {
    if (!m_enabled || !m_created || !m_owner || !m_owner->rect().contains(point))
        return;
    const QPoint screen = m_owner->mapToGlobal(point);
    // A repeated event at the same point neither restarts the timer nor changes the text. A tip
    // hidden by a key therefore stays hidden until the mouse moves to another point.
    if (screen == m_point)
        return;
    m_text = text;
    m_point = screen;
    m_timer.start();
}

void CInfoTip::Hide() {
    if (!m_created)
        return;
    hide();
    m_timer.stop();
    if (Hook()->shown == this)
        Hook()->shown = nullptr;
}

void CInfoTip::OnTimer() {
    m_timer.stop();
    if (QCursor::pos() == m_point)
        ShowTip();
}

void CInfoTip::ShowTip() {
    if (CInfoTip* other = Hook()->shown)
        other->Hide();
    // For the point (100, 200) and a text of 50 by 14, the margins give 58 by 18 at (96, 198), and
    // the default offsets move that to (106, 203).
    const QSize extent = QFontMetrics(Hook()->font).size(0, m_text);
    const QRect textRect(m_point, extent);
    setGeometry(textRect.adjusted(-4, -2, 4, 2).translated(m_offsetX, m_offsetY));
    show();
    raise();
    // A 5 by 5 square around the point: from (100, 200) the cursor may drift to 98..102 and
    // 198..202 before the hook hides the tip.
    m_hideRect = QRect(m_point, QSize(1, 1)).adjusted(-2, -2, 2, 2);
    Hook()->shown = this;
}

void CInfoTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = QApplication::palette();
    p.fillRect(rect(), pal.color(QPalette::ToolTipBase));
    p.setPen(pal.color(QPalette::ToolTipText));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so both are
    // reduced to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(Hook()->font);
    p.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter, m_text);
}
