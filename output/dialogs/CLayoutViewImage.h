#pragma once

#include "output/dialogs/PatternMapping.h"
#include "output/drawing/CInfoTipData.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <memory>
#include <vector>

class CDrawSettings;
class CLayout;
class CWorkerPool;

// The layout window's view of a layout drawn onto an image of the client
// area, in bands of rows at once on the machine's cores. Each band is drawn
// by a context of its own onto an image of its own holding the whole client
// area where the window's device holds it, with only the parts that can
// reach into the band, and only its rows are taken: a pixel comes out of what
// is drawn over it alone, and every part drawn is drawn at the very place on
// the device, with the same mapping, clip and painter settings, as in one
// drawing of the whole view there, so the image holds exactly the pixels of
// that one drawing.
class CLayoutViewImage {
public:
    // What a view is drawn from; the painter settings are those of the
    // window's own painter.
    struct Request {
        const CLayout* layout = nullptr;
        const CDrawSettings* settings = nullptr;
        CPatternMapping mapping;
        QSize client;
        // Where the client area lies on the device the window paints to,
        // and that device's size: the engine's sums, and so a few of its
        // pixels, follow from both, so each band is drawn at that place on
        // an image as large (of which only the client area is touched).
        QPoint deviceOffset;
        QSize deviceSize;
        QColor background;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        int dpiX = 96;
        int dpiY = 96;
        QFont font;
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        // At most this many bands; 0: one per core the program may run on, at most 8.
        unsigned bands = 0;
    };

    CLayoutViewImage();
    ~CLayoutViewImage();
    CLayoutViewImage(const CLayoutViewImage&) = delete;
    CLayoutViewImage& operator=(const CLayoutViewImage&) = delete;

    // The view, and in `tips` the tips of the parts it shows in drawing
    // order, as one drawing of the whole view leaves them; a null image
    // (and no tips) when the images cannot be had, the client area begins
    // before the device's corner, or the device's pixels are under a byte.
    QImage Draw(const Request& request, CPartTipSources& tips);

private:
    std::unique_ptr<CWorkerPool> m_pool;
    // One image per band, kept from paint to paint.
    std::vector<QImage> m_scratch;
};
