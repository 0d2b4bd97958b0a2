/*
 * Serves bitmaps by number, loading each from the program's resources on its first request.
 */
#include "foundation/grid/CBitmapCache.h"

#include <QFile>

const QImage& CBitmapCache::GetBitmap(int bitmapId) {
    auto it = m_bitmaps.find(bitmapId);
    if (it != m_bitmaps.end())
        return it->second;
    QImage image;
    const QString base = QStringLiteral(":/bitmaps/") + QString::number(bitmapId);
    for (const char* ext : {".png", ".bmp"}) {
        if (QFile::exists(base + QLatin1String(ext)) && image.load(base + QLatin1String(ext)))
            break;
    }
    // An unordered_map keeps its elements in place when it grows, so returned references last
    // until Clear.
    return m_bitmaps.emplace(bitmapId, std::move(image)).first->second;
}

CBitmapCache& SharedBitmapCache() {
    static CBitmapCache cache;
    return cache;
}
