#pragma once

#include "output/dialogs/PatternMapping.h"
#include "output/drawing/CDrawSettings.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QtGlobal>

class CLayout;
class QPainter;

// The layout window's last full paint, kept with everything it was made of:
// a paint of the same view copies those pixels instead of drawing every part
// again, also when the page shows the same layout again. The pixels are read
// back from the device the paint went to, so they are exactly what was drawn
// there.
class CPatternPicture {
public:
    // What the pixels of a paint follow from.
    struct Key {
        const CLayout* layout = nullptr;
        // The plate, every placed part and the entries they show, with the
        // objects they are (the parts' tips point at the entries).
        quint64 content = 0;
        CPatternMapping mapping;
        QSize client;
        CDrawSettings settings;
        QRgb background = 0;
        QFont font;
        // How lengths read in the units of the moment (the labels' sizes):
        // unit, precision and the form of whole numbers.
        QString lengthText;
        // Where the client area lies on the device: text falls on 1/64
        // pixels counted from the device's corner; and the device's size,
        // near whose edges lines are cut.
        QPoint deviceOffset;
        QSize deviceSize;
        bool onPlainDevice = false;

        friend bool operator==(const Key&, const Key&) = default;
    };

    // The key of a paint of `layout` (with its plate and job) into `client`
    // through `painter` (its device, its font).
    static Key MakeKey(const QPainter& painter, const CLayout& layout, const CPatternMapping& mapping,
                       const QSize& client, const CDrawSettings& settings, QRgb background);

    // The image `painter` paints on, when it is one shifted by whole pixels
    // only on the raster engine, whose pixels can be copied and read back.
    static QImage* PlainImageOf(const QPainter& painter);

    // Copies the kept pixels when they were made of `key`; false otherwise.
    bool PaintKept(QPainter& painter, const Key& key) const;
    // Keeps what `painter` has just painted over the whole client area of
    // `key`, when its device's pixels can be read; forgets otherwise.
    void Keep(QPainter& painter, const Key& key);
    // Keeps `pixels`, drawn of `key` for a plain device.
    void Keep(const QImage& pixels, const Key& key);
    void Forget();
    bool IsKept() const { return m_kept; }

private:
    bool m_kept = false;
    Key m_key;
    QImage m_pixels;
};
