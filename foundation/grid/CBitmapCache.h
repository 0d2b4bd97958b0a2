#pragma once

#include <QImage>
#include <unordered_map>

// Bitmap resources by number, each loaded once (":/bitmaps/<id>.png", else
// ".bmp") and kept for the run, also when loading failed (an empty image).
class CBitmapCache {
public:
    const QImage& GetBitmap(int bitmapId);

private:
    std::unordered_map<int, QImage> m_bitmaps;
};

// The one cache the whole program shares.
CBitmapCache& SharedBitmapCache();
