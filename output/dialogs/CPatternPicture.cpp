#include "output/dialogs/CPatternPicture.h"

#include "foundation/units/UnitShortcuts.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace {

// A device the pixels are read back from: an image, shifted by whole pixels only.
QImage* PlainImageOf(const QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()))
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

} // namespace

CPatternPicture::Key CPatternPicture::MakeKey(const QPainter& painter, const CLayout* layout,
                                              const CPatternMapping& mapping, const QSize& client,
                                              const CDrawSettings& settings, QRgb background) {
    Key key;
    key.layout = layout;
    key.mapping = mapping;
    key.client = client;
    key.settings = settings;
    key.background = background;
    key.font = painter.font();
    key.lengthText = FormatLength(12.0) + QLatin1Char(' ') + FormatLength(1234.56789);
    key.onPlainDevice = PlainImageOf(painter) != nullptr;
    if (key.onPlainDevice) {
        const QTransform& t = painter.deviceTransform();
        key.deviceOffset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    }
    return key;
}

bool CPatternPicture::PaintKept(QPainter& painter, const Key& key) const {
    if (!m_kept || !key.onPlainDevice || !(key == m_key))
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), m_pixels);
    painter.setCompositionMode(mode);
    return true;
}

void CPatternPicture::Keep(QPainter& painter, const Key& key) {
    Forget();
    QImage* device = key.onPlainDevice ? PlainImageOf(painter) : nullptr;
    if (!device)
        return;
    const QRect area(key.deviceOffset, key.client);
    if (!device->rect().contains(area))
        return;
    m_pixels = device->copy(area);
    m_key = key;
    m_kept = true;
}

void CPatternPicture::Forget() {
    m_kept = false;
    m_pixels = QImage();
}
