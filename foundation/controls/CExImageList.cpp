/*
 * Turns one colour of a strip bitmap transparent and cuts the strip into equal images, which
 * replace the earlier ones only when the whole job has succeeded.
 */
#include "foundation/controls/CExImageList.h"

#include <QImage>

bool CExImageList::CreateFromBitmap(const QString& bitmap, int width, int height, std::uint32_t maskColour) {
    if (width <= 0 || height <= 0)
        return false;
    QImage strip(bitmap);
    if (strip.isNull() || strip.width() < width || strip.height() < height)
        return false;
    // With 32 bits per pixel a line can be read as QRgb values, and the alpha channel lets a pixel
    // be cleared to transparent.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask =
        qRgb(int(maskColour & 0xFF), int((maskColour >> 8) & 0xFF), int((maskColour >> 16) & 0xFF));
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (mask & 0xFFFFFF))
                line[x] = 0;
    }
    std::vector<QPixmap> images;
    // A remainder narrower than one image is dropped: a strip 70 wide cut at 16 gives four images,
    // starting at 0, 16, 32 and 48.
    for (int x = 0; x + width <= strip.width(); x += width)
        images.push_back(QPixmap::fromImage(strip.copy(x, 0, width, height)));
    m_images = std::move(images);
    return true;
}

bool CExImageList::CreateSquare(const QString& bitmap, int size, std::uint32_t maskColour) {
    return CreateFromBitmap(bitmap, size, size, maskColour);
}

QPixmap CExImageList::Image(int index) const {
    if (index < 0 || index >= GetImageCount())
        return {};
    return m_images[std::size_t(index)];
}
