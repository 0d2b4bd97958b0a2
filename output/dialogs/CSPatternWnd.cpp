#include "output/dialogs/CSPatternWnd.h"

#include "foundation/controls/CInfoTip.h"
#include "foundation/numeric/DrawScale.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/CStock.h"
#include "output/dialogs/CDrawSetDlg.h"
#include "output/dialogs/CLayoutViewImage.h"
#include "output/dialogs/CPatternPicture.h"
#include "output/dialogs/PatternMapping.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cstdint>

namespace {

struct ZoomStep {
    int command;
    double zoom;
    bool scrollBars;
    const char* label; // null: no menu entry
};

// Only the steps above 100% switch the bars on. 150% has no menu entry, but its command still
// works through OnCommand(); the menu then shows no step as checked.
constexpr ZoomStep kZoomSteps[] = {
    {CSPatternWnd::kZoom500, 5.0, true, "500%"},  {CSPatternWnd::kZoom200, 2.0, true, "200%"},
    {CSPatternWnd::kZoom150, 1.5, true, nullptr}, {CSPatternWnd::kZoom100, 1.0, false, "100%"},
    {CSPatternWnd::kZoom75, 0.75, false, "75%"},  {CSPatternWnd::kZoom50, 0.5, false, "50%"},
};

const ZoomStep* FindZoomStep(int command) {
    for (const ZoomStep& step : kZoomSteps)
        if (step.command == command)
            return &step;
    return nullptr;
}

// Line steps move the view by 2, page steps by 5 of the 100 positions.
void SetUpScrollBar(QScrollBar* bar, int minimum, int maximum) {
    bar->setRange(minimum, maximum);
    bar->setSingleStep(2);
    bar->setPageStep(5);
    bar->setValue(0);
}

} // namespace

CSPatternWnd::CSPatternWnd(CDrawSettings& settings, QWidget* parent)
    : QAbstractScrollArea(parent), m_settings(settings) {
    setWindowTitle(QStringLiteral("Pattern"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is down, and the tips would not appear
    // on a plain hover. The automatic fill is off because paintEvent() covers the whole viewport
    // itself.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    SetUpScrollBar(horizontalScrollBar(), 0, 100);
    // A vertical bar has its maximum at the bottom, so with -100..0 the rest position 0 is the
    // lower end, while the horizontal bar rests at its minimum.
    SetUpScrollBar(verticalScrollBar(), -100, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { OnScrolled(Qt::Horizontal, value); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { OnScrolled(Qt::Vertical, value); });

    // The tip measures and tracks in the client area, which is the viewport.
    m_tip = std::make_unique<CInfoTip>();
    m_tip->Create(viewport());
    m_tip->SetTipEnabled(true);
}

CSPatternWnd::~CSPatternWnd() {
    m_picture.Forget();
    m_tips.clear();
    m_layout = nullptr;
    if (m_tip)
        m_tip->DestroyWindow();
}

// The kept picture stays: it is copied again only while the layout, its
// plate and its entries are what it was made of.
void CSPatternWnd::SetLayout(const CLayout* layout) {
    m_layout = layout;
    if (!layout)
        m_picture.Forget();
    viewport()->update();
}

bool CSPatternWnd::OnCommand(int command) {
    if (command == kDrawingSettings) {
        RunDrawSettings();
        return true;
    }
    const ZoomStep* step = FindZoomStep(command);
    if (!step)
        return false;
    SetZoom(step->zoom, step->command, step->scrollBars);
    return true;
}

void CSPatternWnd::SetZoom(double zoom, int command, bool scrollBars) {
    m_zoom = zoom;
    // Without bars the user could not scroll back, so going to 100% or less returns the view to
    // its rest position.
    if (!scrollBars) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
        m_horizontalPos = 0;
        m_verticalPos = 0;
    }
    const Qt::ScrollBarPolicy policy = scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    m_zoomCommand = command;
    viewport()->update();
}

// The bars' ranges already hold the positions to 0..100 and -100..0.
void CSPatternWnd::OnScrolled(Qt::Orientation orientation, int value) {
    if (orientation == Qt::Horizontal)
        m_horizontalPos = value;
    else
        m_verticalPos = value;
    viewport()->update();
}

// The dialog edits the application's record; only OK changes the drawing.
void CSPatternWnd::RunDrawSettings() {
    CDrawSetDlg dlg(m_settings, nullptr);
    if (dlg.exec() == QDialog::Accepted)
        viewport()->update();
}

std::unique_ptr<QMenu> CSPatternWnd::CreatePopupMenu() {
    auto menu = std::make_unique<QMenu>();
    QMenu* zoom = menu->addMenu(QStringLiteral("Zoom."));
    auto* group = new QActionGroup(zoom);
    for (const ZoomStep& step : kZoomSteps) {
        if (!step.label)
            continue;
        QAction* action = zoom->addAction(QString::fromLatin1(step.label));
        action->setData(step.command);
        action->setCheckable(true);
        action->setChecked(step.command == m_zoomCommand);
        group->addAction(action);
    }
    menu->addAction(QStringLiteral("Drawing Settings..."))->setData(static_cast<int>(kDrawingSettings));
    return menu;
}

void CSPatternWnd::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu = CreatePopupMenu();
    if (QAction* chosen = menu->exec(event->globalPos()))
        OnCommand(chosen->data().toInt());
    event->accept();
}

// paintEvent() dereferences the layout and its stock without further tests, so it relies on this
// check. A document whose result holds no layouts is not drawn either.
bool CSPatternWnd::CanDraw() const {
    return m_layout && m_layout->GetStock() && m_layout->GetDocument() &&
           m_layout->GetDocument()->GetResult().GetLayoutCount() > 0;
}

// A view painted before in full is copied from the kept picture; a new view
// is drawn in bands where the window paints on an image (as on the screen),
// else drawn here, and kept when the paint covered the whole client area.
void CSPatternWnd::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The page's own background, as a dialog fills behind its controls.
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    const QColor background = owner->palette().color(QPalette::Window);
    const QRect client = viewport()->rect();
    if (!CanDraw()) {
        painter.fillRect(client, background);
        m_picture.Forget();
        return;
    }

    SetDrawScale(1.0);
    const CStock& stock = *m_layout->GetStock();
    const CPatternMapping m =
        ComputePatternMapping(stock.GetLength(), stock.GetWidth(),
                              CDcRect{client.left(), client.top(), client.width(), client.height()}, m_zoom,
                              m_horizontalPos, m_verticalPos);
    const CPatternPicture::Key key =
        CPatternPicture::MakeKey(painter, *m_layout, m, client.size(), m_settings, background.rgb());
    if (m_picture.PaintKept(painter, key) || PaintInBands(painter, m, background, key))
        return;

    painter.fillRect(client, background);
    {
        CPainterDc dc(painter, RgbValue(background.red(), background.green(), background.blue()));
        dc.SetMapMode(CPainterDc::MapMode::Isotropic);
        dc.SetWindowExt(m.windowExt.x, m.windowExt.y);
        dc.SetViewportExt(m.viewportExt.x, m.viewportExt.y);
        dc.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
        dc.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
        m_tips.clear();
        DrawLayoutInView(*m_layout, dc, m_settings,
                         CDcRect{client.left(), client.top(), client.right(), client.bottom()}, m_tips);
    }
    if (event->region().contains(client))
        m_picture.Keep(painter, key);
    else
        m_picture.Forget();
}

// The view is drawn whole onto an image of the device's format and copied
// onto it, so also a paint of part of the window keeps it. An opaque
// background only: the image holds the drawing over the background alone.
bool CSPatternWnd::PaintInBands(QPainter& painter, const CPatternMapping& mapping, const QColor& background,
                                const CPatternPicture::Key& key) {
    const QImage* device = CPatternPicture::PlainImageOf(painter);
    if (!device || background.alpha() != 255)
        return false;
    CLayoutViewImage::Request request;
    request.layout = m_layout;
    request.settings = &m_settings;
    request.mapping = mapping;
    request.client = viewport()->size();
    request.deviceOffset = key.deviceOffset;
    request.deviceSize = key.deviceSize;
    request.background = background;
    request.format = device->format();
    request.dpiX = viewport()->logicalDpiX();
    request.dpiY = viewport()->logicalDpiY();
    request.font = painter.font();
    request.hints = painter.renderHints();
    request.direction = painter.layoutDirection();
    const QImage view = m_view.Draw(request, m_tips);
    if (view.isNull())
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), view);
    painter.setCompositionMode(mode);
    m_picture.Keep(view, key);
    return true;
}

CInfoTipArray CSPatternWnd::TipRecords() const {
    CInfoTipArray records;
    records.reserve(m_tips.size());
    for (const CPartTipSource& tip : m_tips)
        records.push_back({tip.rect, GetPartTipText(tip)});
    return records;
}

// Where rectangles overlap, the smallest one wins, so a part lying inside another can still be
// reached: at a point in both a 100 x 100 and a 40 x 40 square, 1600 beats 10000.
QString CSPatternWnd::TipTextAt(const QPoint& point) const {
    const CDcPoint p{point.x(), point.y()};
    const CPartTipSource* best = nullptr;
    std::int64_t bestArea = 0;
    for (const CPartTipSource& tip : m_tips) {
        const CDcRect r = tip.rect.Normalized();
        if (!r.Contains(p))
            continue;
        // Widened before multiplying: 70000 x 70000 is 4900000000, too large for 32 bits.
        const std::int64_t area =
            static_cast<std::int64_t>(r.bottom - r.top) * static_cast<std::int64_t>(r.right - r.left);
        // Strictly smaller only, so the first of equal squares wins.
        if (!best || area < bestArea) {
            best = &tip;
            bestArea = area;
        }
    }
    return best ? GetPartTipText(*best) : QString();
}

void CSPatternWnd::mouseMoveEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    const QString text = TipTextAt(point);
    if (text.isEmpty()) {
        m_tip->SetTipEnabled(false);
        return;
    }
    // Switched on before tracking, so the first move back onto a part counts.
    m_tip->SetTipEnabled(true);
    m_tip->TrackMouse(point, text);
}

// The wheel and the keys do not scroll this window; only its bars do.
void CSPatternWnd::wheelEvent(QWheelEvent* event) {
    // QWidget ignores the event, so it passes on to the parent, for example a scrolling page.
    QWidget::wheelEvent(event);
}

void CSPatternWnd::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

// The drawing follows the positions through the window origin, not by moving pixels.
void CSPatternWnd::scrollContentsBy(int, int) {}
