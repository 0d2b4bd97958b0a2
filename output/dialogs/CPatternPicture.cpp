/*
 * Keeps the pixels of a drawn layout so that a later paint with an equal key can copy them back
 * instead of drawing again. MakeKey gathers what the picture depends on, including a hash of the
 * layout's content, and PaintKept compares that key with the stored one. After a fresh drawing,
 * either Keep overload replaces the stored pixels and key. Keeping and repainting both need a
 * raster image behind the painter, moved by whole pixels at most.
 */
#include "output/dialogs/CPatternPicture.h"

#include "foundation/units/UnitShortcuts.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "model/CRing.h"
#include "model/CStock.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Gives the image only when logical and device pixels coincide up to a whole shift: an offset of
// 10.0 passes, while 10.5, scaling or rotation gives null.
QImage* CPatternPicture::PlainImageOf(const QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::trunc(t.dx()) || t.dy() != std::trunc(t.dy()))
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

namespace {

// FNV-1a over the bytes of what a drawing of a layout reads.
class CContentHash {
public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            m_hash = (m_hash ^ bytes[i]) * 1099511628211ULL;
    }
    template <typename T>
    void Add(const T& value) {
        // Hashes the value's raw bytes, so pointers count by address and a type with padding bytes
        // must not be passed.
        AddBytes(&value, sizeof value);
    }
    void AddText(const QString& text) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" hash different bytes.
        Add(text.size());
        AddBytes(text.utf16(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
    }
    quint64 Value() const { return m_hash; }

private:
    quint64 m_hash = 14695981039346656037ULL;
};

void AddParts(CContentHash& hash, const CPatternRingArray& parts, std::vector<bool>& shown) {
    // The count ahead of the parts records the nesting: two siblings give 2, 0, 0, but a part
    // holding the other gives 1, 1, 0.
    hash.Add(parts.size());
    for (const auto& part : parts) {
        hash.Add(part->GetX());
        hash.Add(part->GetY());
        const std::int32_t index = part->GetPartIndex();
        hash.Add(index);
        // An index outside the ring list still enters the hash but marks no ring.
        if (index >= 0 && static_cast<std::size_t>(index) < shown.size())
            shown[static_cast<std::size_t>(index)] = true;
        AddParts(hash, part->GetNested(), shown);
    }
}

quint64 LayoutContent(const CLayout& layout) {
    CContentHash hash;
    const CJobData* job = layout.GetDocument();
    const CStock* stock = layout.GetStock();
    hash.Add(job);
    hash.Add(stock);
    if (!job || !stock)
        return hash.Value();
    for (double v : {stock->GetLength(), stock->GetWidth(), stock->GetLeftMargin(), stock->GetRightMargin(),
                     stock->GetTopMargin(), stock->GetBottomMargin()})
        hash.Add(v);
    const CRingArray& rings = job->GetRings();
    std::vector<bool> shown(rings.size());
    AddParts(hash, layout.GetPlacedParts(), shown);
    // Only rings placed at some depth count, so editing an unplaced one leaves the hash as it was.
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!shown[i])
            continue;
        const CRing& ring = *rings[i];
        hash.Add(i);
        hash.Add(&ring);
        hash.AddText(ring.GetName());
        hash.AddText(ring.GetRemarks());
        hash.Add(ring.GetOuterDiameter());
        hash.Add(ring.GetInnerDiameter());
        hash.Add(ring.GetKind());
    }
    return hash.Value();
}

} // namespace

CPatternPicture::Key CPatternPicture::MakeKey(const QPainter& painter, const CLayout& layout,
                                              const CPatternMapping& mapping, const QSize& client,
                                              const CDrawSettings& settings, QRgb background) {
    Key key;
    key.layout = &layout;
    key.content = LayoutContent(layout);
    key.mapping = mapping;
    key.client = client;
    key.settings = settings;
    key.background = background;
    key.font = painter.font();
    // Two sample lengths as text, so a change in how FormatLength writes them makes the key
    // differ.
    key.lengthText = FormatLength(12.0) + QLatin1Char(' ') + FormatLength(1234.56789);
    const QImage* device = PlainImageOf(painter);
    key.onPlainDevice = device != nullptr;
    if (key.onPlainDevice) {
        const QTransform& t = painter.deviceTransform();
        // The casts lose no fraction, since PlainImageOf accepts whole offsets only.
        key.deviceOffset = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
        key.deviceSize = device->size();
    }
    return key;
}

bool CPatternPicture::PaintKept(QPainter& painter, const Key& key) const {
    if (!m_kept || !key.onPlainDevice || !(key == m_key))
        return false;
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Source mode replaces the target pixels, alpha included, instead of blending over them.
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
    // QImage::copy would fill the parts outside the device with blank pixels, so a client area
    // that sticks out is not kept.
    if (!device->rect().contains(area))
        return;
    m_pixels = device->copy(area);
    m_key = key;
    m_kept = true;
}

void CPatternPicture::Keep(const QImage& pixels, const Key& key) {
    // The earlier picture goes even when the new one is then refused.
    Forget();
    if (!key.onPlainDevice || pixels.size() != key.client)
        return;
    m_pixels = pixels;
    m_key = key;
    m_kept = true;
}

void CPatternPicture::Forget() {
    // The old key stays behind, but PaintKept tests this flag first.
    m_kept = false;
    m_pixels = QImage();
}
