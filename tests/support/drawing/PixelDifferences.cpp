/*
 * Compares two images row by row from the top and puts the result into words.
 */
#include "support/drawing/PixelDifferences.h"

#include <QPoint>

std::string PixelDifferences(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return "sizes differ";
    int count = 0;
    QPoint first;
    // count++ runs only for a differing pixel, so `first` is set once.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return count == 0 ? std::string()
                      : std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) +
                            ", " + std::to_string(first.y());
}
