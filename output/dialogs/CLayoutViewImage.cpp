#include "output/dialogs/CLayoutViewImage.h"

#include "model/nesting/CWorkerPool.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Beyond this many bands, each band's own look at every part and the labels
// drawn in two bands cost more than a band takes off the others; below this
// many rows a band is not worth a thread.
constexpr unsigned kMaxBands = 8;
constexpr int kMinBandRows = 24;
// The client-area rows of the bands' images (the only ones touched) take at
// most this many bytes together: a large window is shared out in fewer bands.
constexpr long long kScratchBytes = 64LL << 20;

// The rows the plate (with the 20 units the mapping leaves beside it) covers
// on the device, within the client area: there the drawing's work is.
std::pair<int, int> PlateRows(const CPatternMapping& m, int height) {
    const CDcPoint& w = m.windowExt;
    const CDcPoint& v = m.viewportExt;
    if (w.x == 0 || w.y == 0)
        return {0, height - 1};
    const double scale =
        std::min(std::fabs(static_cast<double>(v.x) / w.x), std::fabs(static_cast<double>(v.y) / w.y));
    const double scaleY = std::copysign(scale, static_cast<double>(v.y) / w.y);
    const double a = (0.0 - m.windowOrg.y) * scaleY + m.viewportOrg.y;
    const double b = (static_cast<double>(-w.y) - m.windowOrg.y) * scaleY + m.viewportOrg.y;
    const double top = std::clamp(std::floor(std::min(a, b)), 0.0, static_cast<double>(height - 1));
    const double bottom = std::clamp(std::ceil(std::max(a, b)), 0.0, static_cast<double>(height - 1));
    return {static_cast<int>(top), static_cast<int>(bottom)};
}

// Rows of the client area shared out so that each band gets as many of the
// plate's rows; the first and the last band also take the rows above and
// below the plate.
std::vector<std::pair<int, int>> BandRows(const CPatternMapping& m, int height, unsigned bands) {
    const auto [top, bottom] = PlateRows(m, height);
    const int rows = bottom - top + 1;
    const int count = static_cast<int>(
        std::max(1u, std::min<unsigned>(bands, static_cast<unsigned>(std::max(1, rows / kMinBandRows)))));
    std::vector<std::pair<int, int>> result;
    int first = 0;
    for (int i = 0; i < count; ++i) {
        const int last = i + 1 == count ? height - 1 : top + rows * (i + 1) / count - 1;
        result.emplace_back(first, last);
        first = last + 1;
    }
    return result;
}

// The font's look-ups (font engines, laid-out texts) are kept per thread in
// the font's shared data, so threads that share it throw out each other's
// and look them up again at every text. A band's painter gets a font of its
// own: the same font, with a setting said to be set that it already has, so
// that the painter makes it a new one rather than take the device's.
void SetOwnFont(QPainter& painter, const QFont& font) {
    QFont own(font);
    // Another value first, or the setter keeps the shared data.
    own.setUnderline(!font.underline());
    own.setUnderline(font.underline());
    const std::function<void(QFont&)> marks[] = {
        [&](QFont& f) { f.setOverline(font.overline()); },
        [&](QFont& f) { f.setStrikeOut(font.strikeOut()); },
        [&](QFont& f) { f.setKerning(font.kerning()); },
        [&](QFont& f) { f.setFixedPitch(font.fixedPitch()); },
    };
    const QFont application;
    painter.setFont(own);
    for (const auto& mark : marks) {
        if (!painter.font().isCopyOf(font) && !painter.font().isCopyOf(application))
            return;
        mark(own);
        painter.setFont(own);
    }
}

// The images take the window's resolution, so that the painter's font is
// the size it is on the window.
int DotsPerMetre(int dpi) {
    return static_cast<int>(std::lround(dpi / 0.0254));
}

// The band's image is as large as the device the window paints to, and holds
// the client area at least: the engine cuts lines near the device's edges.
QSize ScratchSize(const CLayoutViewImage::Request& r) {
    return r.deviceSize.expandedTo(
        QSize(r.deviceOffset.x() + r.client.width(), r.deviceOffset.y() + r.client.height()));
}

// As many bands as asked for, else as threads, as far as their images' memory goes.
unsigned BandCount(const CLayoutViewImage::Request& r, unsigned threads) {
    // Of a band's image, only the rows of the client area are ever touched.
    const long long bytes =
        std::max<long long>(1, static_cast<long long>(ScratchSize(r).width()) * r.client.height() *
                                   QImage::toPixelFormat(r.format).bitsPerPixel() / 8);
    const auto affordable = static_cast<unsigned>(std::clamp<long long>(kScratchBytes / bytes, 1, kMaxBands));
    return std::min(r.bands > 0 ? r.bands : threads, affordable);
}

// False when the band's image cannot be had.
bool DrawBand(const CLayoutViewImage::Request& r, int top, int bottom, QImage& scratch,
              CPartTipSources& tips) {
    const QRect client(QPoint(0, 0), r.client);
    const bool fresh = scratch.size() != ScratchSize(r) || scratch.format() != r.format;
    if (fresh) {
        // Only what lies in the client area is ever drawn, read or taken.
        scratch = QImage(ScratchSize(r), r.format);
        if (scratch.isNull())
            return false;
    }
    scratch.setDotsPerMeterX(DotsPerMetre(r.dpiX));
    scratch.setDotsPerMeterY(DotsPerMetre(r.dpiY));
    QPainter painter(&scratch);
    painter.setRenderHints(r.hints);
    painter.setLayoutDirection(r.direction);
    SetOwnFont(painter, r.font);
    painter.translate(r.deviceOffset);
    painter.setClipRect(client);
    // Only the band's rows are filled at each paint: the other rows hold
    // what earlier paints left there, which no pixel of the band depends on,
    // and are never taken.
    painter.fillRect(fresh ? client : QRect(0, top, r.client.width(), bottom - top + 1), r.background);
    CPainterDc dc(painter, RgbValue(r.background.red(), r.background.green(), r.background.blue()));
    dc.SetMapMode(CPainterDc::MapMode::Isotropic);
    dc.SetWindowExt(r.mapping.windowExt.x, r.mapping.windowExt.y);
    dc.SetViewportExt(r.mapping.viewportExt.x, r.mapping.viewportExt.y);
    dc.SetViewportOrg(r.mapping.viewportOrg.x, r.mapping.viewportOrg.y);
    dc.SetWindowOrg(r.mapping.windowOrg.x, r.mapping.windowOrg.y);
    DrawLayoutInView(*r.layout, dc, *r.settings, CDcRect{0, top, r.client.width() - 1, bottom}, tips);
    return true;
}

// Each band's tips are in drawing order; a part that reaches into several bands is one tip.
void MergeTips(std::vector<CPartTipSources>& bands, CPartTipSources& tips) {
    tips.clear();
    for (CPartTipSources& band : bands) {
        const auto middle = static_cast<std::ptrdiff_t>(tips.size());
        tips.insert(tips.end(), band.begin(), band.end());
        std::inplace_merge(
            tips.begin(), tips.begin() + middle, tips.end(),
            [](const CPartTipSource& a, const CPartTipSource& b) { return a.order < b.order; });
    }
    tips.erase(
        std::unique(tips.begin(), tips.end(),
                    [](const CPartTipSource& a, const CPartTipSource& b) { return a.order == b.order; }),
        tips.end());
}

} // namespace

CLayoutViewImage::CLayoutViewImage() = default;
CLayoutViewImage::~CLayoutViewImage() = default;

QImage CLayoutViewImage::Draw(const Request& request, CPartTipSources& tips) {
    if (!m_pool)
        m_pool = std::make_unique<CWorkerPool>(
            std::min(static_cast<unsigned>(std::max(1, QThread::idealThreadCount())), kMaxBands));
    tips.clear();
    QImage image(request.client, request.format);
    if (image.isNull() || request.deviceOffset.x() < 0 || request.deviceOffset.y() < 0 ||
        image.depth() % 8 != 0)
        return QImage();
    image.setDotsPerMeterX(DotsPerMetre(request.dpiX));
    image.setDotsPerMeterY(DotsPerMetre(request.dpiY));
    const std::size_t pixelBytes = static_cast<std::size_t>(image.depth() / 8);
    const std::vector<std::pair<int, int>> rows =
        BandRows(request.mapping, request.client.height(), BandCount(request, m_pool->GetThreadCount()));
    m_scratch.resize(rows.size());
    std::vector<CPartTipSources> bandTips(rows.size());
    std::atomic<bool> failed{false};
    // Taken before the bands start: the rows are then written without the image's own bookkeeping.
    uchar* const bits = image.bits();
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    const std::size_t rowBytes = pixelBytes * static_cast<std::size_t>(request.client.width());
    const QPoint offset = request.deviceOffset;
    m_pool->Run(rows.size(), [&](std::size_t i) {
        const auto [top, bottom] = rows[i];
        QImage& scratch = m_scratch[i];
        if (!DrawBand(request, top, bottom, scratch, bandTips[i])) {
            failed = true;
            return;
        }
        for (int y = top; y <= bottom; ++y)
            std::memcpy(bits + static_cast<std::size_t>(y) * stride,
                        scratch.constScanLine(offset.y() + y) +
                            pixelBytes * static_cast<std::size_t>(offset.x()),
                        rowBytes);
    });
    if (failed) {
        m_scratch.clear();
        return QImage();
    }
    MergeTips(bandTips, tips);
    return image;
}
