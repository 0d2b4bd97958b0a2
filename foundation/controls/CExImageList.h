#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <vector>

// A strip bitmap cut into equal images with full colour depth, one colour of
// the bitmap made transparent (the tool bar's images).
class CExImageList {
public:
    // Loads the bitmap (a resource or file path), makes every pixel of
    // `maskColour` (red + 256 x green + 65536 x blue) transparent and cuts
    // it into images `width` wide and `height` high. False, and the list
    // left as it was, when the bitmap cannot be read or holds no image.
    bool CreateFromBitmap(const QString& bitmap, int width, int height, std::uint32_t maskColour);
    bool CreateSquare(const QString& bitmap, int size, std::uint32_t maskColour);

    int GetImageCount() const { return int(m_images.size()); }
    // The image at `index`; a null pixmap outside the list.
    QPixmap Image(int index) const;

private:
    std::vector<QPixmap> m_images;
};
