// The drawing context sets the painter up only where a call needs it and
// keeps texts laid out between calls; each call must still draw exactly what
// the plain context (CReferencePainterDc) draws, on any device shift, in any
// font, for any text, and leave the painter as the plain context left it.
#include "output/drawing/CPainterDc.h"
#include "support/drawing/PixelDifferences.h"
#include "support/drawing/ReferencePainterDc.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// A program of calls, the same on either context.
template <typename Dc>
void MapAt(Dc& dc, int viewportExt) {
    // The negative window height makes y grow upwards. With an extent of 400 a unit is 0.4 pixels
    // and y = 700 lies 280 pixels above y = 0. With 173 the height is cut to 121, so the two
    // ratios differ slightly (0.173 and about 0.1729) and the isotropic mode has something to even
    // out.
    dc.SetMapMode(Dc::MapMode::Isotropic);
    dc.SetWindowExt(1000, -700);
    dc.SetViewportExt(viewportExt, viewportExt * 7 / 10);
    dc.SetViewportOrg(3, 297);
}

// Mixes plain labels with accents, right-to-left scripts, control characters and a combining mark,
// since each can take another way through text layout. DrawEverything uses just the first six
// entries, so reordering the list changes what it draws.
const char16_t* const kTexts[] = {u"D12",
                                  u":12.00",
                                  u"R1:200.00x100.00",
                                  u"a remark that runs on and on",
                                  u"\u0394\u03AF\u03C3\u03BA\u03BF\u03C2",
                                  u"\u00C4\u00D6\u00DC gjpq",
                                  u"x",
                                  u"",
                                  u"tab\there",
                                  u"two\nlines",
                                  u"\u05E9\u05DC\u05D5\u05DD 12",
                                  u"\u0627\u0644\u0642\u0631\u0635",
                                  u"\u4E2D\u6587",
                                  u"e\u0301t\u00E9"};

// Runs the same calls on whichever context type it is given and returns the measured sizes, so
// that measuring can be compared as well as drawing.
template <typename Dc>
std::vector<CDcSize> DrawTexts(QPainter& painter, unsigned seed, int viewportExt) {
    Dc dc(painter);
    MapAt(dc, viewportExt);
    dc.SetTransparentBackground(true);
    std::mt19937 rng(seed);
    // Both ranges go past the window of 1000 by 700, so that some texts are cut by the edges of
    // the image or lie outside it.
    std::uniform_int_distribution<int> x(-120, 1100);
    std::uniform_int_distribution<int> y(-150, 820);
    std::vector<CDcSize> extents;
    // The 14 texts come round about 178 times each, at a new place each time, so a layout kept
    // from an earlier call is put to use again.
    for (int i = 0; i < 2500; ++i) {
        const QString text = QString::fromUtf16(kTexts[static_cast<std::size_t>(i) % std::size(kTexts)]);
        dc.TextOut(x(rng), y(rng), text);
        // Measuring between draws must not disturb the texts that follow. As 14 is a multiple of
        // 7, the measured entries are 0 and 7.
        if (i % 7 == 0)
            extents.push_back(dc.GetTextExtent(text));
    }
    return extents;
}

struct Device {
    QPointF shift;
    const char* family; // null: the application's font
    // 0 keeps the size of the painter's own font.
    int pixelSize;
    Qt::LayoutDirection direction;
};

class TextPixels : public ::testing::TestWithParam<Device> {};

TEST_P(TextPixels, TextsLandOnThePixelsTheyAlwaysDid) {
    const Device& d = GetParam();
    QImage want(420, 320, QImage::Format_RGB32);
    QImage got(420, 320, QImage::Format_RGB32);
    std::vector<CDcSize> wantExtents;
    std::vector<CDcSize> gotExtents;
    // A new scale for the same device and font; the extent also serves as the seed, so the two
    // passes differ in their positions too.
    for (int viewportExt : {400, 173}) {
        // The plain context paints first, into want, then the tested one into got. The painter
        // lives inside the loop body, so it has finished with its image before the two are
        // compared.
        for (auto [image, reference] : {std::pair{&want, true}, std::pair{&got, false}}) {
            image->fill(Qt::white);
            QPainter painter(image);
            QFont font = painter.font();
            if (d.family)
                font.setFamily(QString::fromLatin1(d.family));
            if (d.pixelSize > 0)
                font.setPixelSize(d.pixelSize);
            painter.setFont(font);
            painter.setLayoutDirection(d.direction);
            // The font, direction and shift are all set before the context is built on the
            // painter, so the context has to work with the state it finds.
            painter.translate(d.shift);
            const unsigned seed = static_cast<unsigned>(viewportExt);
            if (reference)
                wantExtents = DrawTexts<CReferencePainterDc>(painter, seed, viewportExt);
            else
                gotExtents = DrawTexts<CPainterDc>(painter, seed, viewportExt);
        }
        EXPECT_EQ(PixelDifferences(want, got), std::string()) << viewportExt;
        EXPECT_EQ(wantExtents, gotExtents);
    }
}

// The last device has a fractional shift, where texts no longer start on whole device pixels.
// Where a named family is not installed Qt substitutes another font, the same for both contexts,
// so the comparison still holds.
INSTANTIATE_TEST_SUITE_P(ShiftsAndFonts, TextPixels,
                         ::testing::Values(Device{{0, 0}, nullptr, 0, Qt::LeftToRight},
                                           Device{{17, 29}, nullptr, 0, Qt::LeftToRight},
                                           Device{{-37, -23}, nullptr, 0, Qt::LeftToRight},
                                           Device{{5, 211}, nullptr, 7, Qt::LeftToRight},
                                           Device{{13, 3}, "DejaVu Serif", 13, Qt::LeftToRight},
                                           Device{{101, 47}, "DejaVu Sans Mono", 11, Qt::LeftToRight},
                                           Device{{19, 31}, nullptr, 0, Qt::RightToLeft},
                                           Device{{10.5, 3.25}, nullptr, 0, Qt::LeftToRight}));

// Every kind of call in a random order, on a device shifted as a window is.
template <typename Dc>
void DrawEverything(QPainter& painter, unsigned seed) {
    Dc dc(painter, RgbValue(240, 240, 240));
    MapAt(dc, 400);
    // Nothing a context returns feeds back into the choices, so equal seeds give both contexts the
    // same program.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> x(-50, 1050);
    std::uniform_int_distribution<int> y(-50, 750);
    std::uniform_int_distribution<int> r(0, 60);
    // Ten equally likely kinds of call: 0 to 8 have their own case and 9 falls to the default. A
    // new case needs this range widened.
    std::uniform_int_distribution<int> op(0, 9);
    for (int i = 0; i < 1500; ++i) {
        switch (op(rng)) {
        case 0:
            dc.MoveTo(x(rng), y(rng));
            break;
        case 1:
            dc.LineTo(x(rng), y(rng));
            break;
        case 2:
            dc.Circle(x(rng), y(rng), r(rng));
            break;
        case 3: {
            CDcPen pen;
            pen.style = i % 5 == 0 ? CDcPen::kNull : CDcPen::kSolid;
            pen.width = i % 3;
            pen.colour = RgbValue(i % 256, 0, 255 - i % 256);
            dc.SelectPen(pen);
            break;
        }
        case 4: {
            CDcBrush brush;
            // Relies on the values 0 to 2 all being styles of the enumeration.
            brush.style = static_cast<CDcBrush::Style>(i % 3);
            brush.colour = RgbValue(0, i % 256, 128);
            brush.hatch = i % 6;
            dc.SelectBrush(brush);
            break;
        }
        case 5: {
            // Paths of one circle, of circles, and of lines and circles.
            dc.BeginPath();
            // 0 gives one circle, 1 two circles around one centre, 2 the same two with a line
            // before and after them.
            const int figures = i % 3;
            // No MoveTo comes first, so both contexts must agree on the position this line starts
            // from.
            if (figures == 2)
                dc.LineTo(x(rng), y(rng));
            const int cx = x(rng);
            const int cy = y(rng);
            dc.Circle(cx, cy, r(rng));
            // The radius is drawn afresh, so this circle may be the larger one: 10 followed by 60
            // / 2 = 30, for example.
            if (figures >= 1)
                dc.Circle(cx, cy, r(rng) / 2);
            if (figures == 2)
                dc.LineTo(x(rng), y(rng));
            dc.EndPath();
            // As 3 and 4 share no factor, each of the three shapes of path meets both ways of
            // finishing it.
            if (i % 4 == 0)
                dc.StrokePath();
            else
                dc.StrokeAndFillPath();
            break;
        }
        case 6: {
            CDcBrush band;
            band.style = CDcBrush::kHatched;
            band.hatch = i % 6;
            band.colour = 0xFF;
            const int left = x(rng);
            const int top = y(rng);
            // The band is uneven: 20 units at left and top, 200 - 150 = 50 and 150 - 100 = 50 at
            // the other two sides. Its brush is handed over with the call, without being selected.
            dc.FillRectBand({left, top, left + 200, top + 150}, {left + 20, top + 20, left + 150, top + 100},
                            band);
            break;
        }
        case 7:
            // Both choices hang on i, so entries 0, 2 and 4 are drawn with a transparent
            // background and 1, 3 and 5 without.
            dc.SetTransparentBackground(i % 2 == 0);
            dc.TextOut(x(rng), y(rng), QString::fromUtf16(kTexts[static_cast<std::size_t>(i) % 6]));
            break;
        case 8:
            // The result is dropped on purpose of the comparison: what counts is that later calls
            // draw the same after a measurement.
            dc.GetTextExtent(QStringLiteral("D%1").arg(i % 4));
            break;
        default:
            // Moves the mapping in the middle of the program, so whatever a context keeps between
            // calls must still fit afterwards.
            dc.SetWindowOrg(i % 7, -(i % 5));
            break;
        }
    }
}

TEST(PainterDcPixels, EveryCallDrawsWhatItAlwaysDrewAndLeavesThePainterAsItDid) {
    for (unsigned seed : {1u, 2u, 3u}) {
        QImage want(500, 360, QImage::Format_ARGB32_Premultiplied);
        QImage got(500, 360, QImage::Format_ARGB32_Premultiplied);
        QPen wantPen, gotPen;
        QBrush wantBrush, gotBrush;
        QPainter::RenderHints wantHints, gotHints;
        for (auto [image, reference] : {std::pair{&want, true}, std::pair{&got, false}}) {
            image->fill(QColor(240, 240, 240));
            QPainter painter(image);
            painter.translate(23, 41);
            // This brush and the hint below differ from a new painter's defaults, so a context
            // that resets them where the plain one does not shows up in the comparison.
            painter.setBrush(QColor(9, 8, 7));
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // The context is local to DrawEverything, so the pen, brush and hints are read after
            // its destructor has run.
            if (reference)
                DrawEverything<CReferencePainterDc>(painter, seed);
            else
                DrawEverything<CPainterDc>(painter, seed);
            (reference ? wantPen : gotPen) = painter.pen();
            (reference ? wantBrush : gotBrush) = painter.brush();
            (reference ? wantHints : gotHints) = painter.renderHints();
        }
        EXPECT_EQ(PixelDifferences(want, got), std::string()) << seed;
        EXPECT_EQ(wantPen, gotPen);
        EXPECT_EQ(wantBrush, gotBrush);
        EXPECT_EQ(wantHints, gotHints);
    }
}

// Filled circles as a layout draws them (one circle alone in a path, a ring
// of two, a circle outside a path), crowded and overlapping, of random sizes
// at random zooms, some across the device's edges, with thin, wide and no
// pens.
template <typename Dc>
void DrawCircles(QPainter& painter, unsigned seed) {
    Dc dc(painter, RgbValue(240, 240, 240));
    std::mt19937 rng(seed);
    // From 0.06 to 4 pixels for a unit. With radii of 1 to 40 the circles range from a small
    // fraction of a pixel to 160 pixels in radius.
    std::uniform_int_distribution<int> zoom(60, 4000);
    std::uniform_int_distribution<int> x(-50, 1050);
    std::uniform_int_distribution<int> y(-50, 750);
    std::uniform_int_distribution<int> r(1, 40);
    // One value in twenty gives a bare circle and one a ring; the other eighteen give a disc.
    std::uniform_int_distribution<int> kind(0, 19);
    for (int step = 0; step < 8; ++step) {
        MapAt(dc, zoom(rng));
        CDcPen pen;
        // Steps 3 and 7 have no pen, 2 and 6 a pen of width 1, and the other four the thin pen of
        // width 0.
        pen.style = step % 4 == 3 ? CDcPen::kNull : CDcPen::kSolid;
        pen.width = step % 4 == 2 ? 1 : 0;
        dc.SelectPen(pen);
        for (int i = 0; i < 700; ++i) {
            CDcBrush brush;
            brush.colour = RgbValue(i % 256, 100, 255 - i % 256);
            dc.SelectBrush(brush);
            const int cx = x(rng);
            const int cy = y(rng);
            const int radius = r(rng);
            const int k = kind(rng);
            if (k == 0) {
                dc.Circle(cx, cy, radius);
                continue;
            }
            dc.BeginPath();
            dc.Circle(cx, cy, radius);
            // The radius of 0 matches how a layout draws a part without a hole. A ring of radius 1
            // also ends up with 0, through the integer division.
            dc.Circle(cx, cy, k == 1 ? radius / 2 : 0);
            dc.EndPath();
            dc.StrokeAndFillPath();
        }
    }
}

TEST(PainterDcPixels, CirclesOfEverySizeAtEveryZoomDrawWhatThePlainContextDraws) {
    const QPointF shifts[] = {{0, 0}, {23, 41}, {-17, 9}, {10.5, 3.25}};
    unsigned seed = 0;
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (const QPointF& shift : shifts) {
            // Counts up with each pair of format and shift, so the eight pairs use the seeds 1 to
            // 8 and each sees other circles.
            ++seed;
            QImage want(500, 360, format);
            QImage got(500, 360, format);
            for (auto [image, reference] : {std::pair{&want, true}, std::pair{&got, false}}) {
                image->fill(QColor(240, 240, 240));
                QPainter painter(image);
                painter.translate(shift);
                if (reference)
                    DrawCircles<CReferencePainterDc>(painter, seed);
                else
                    DrawCircles<CPainterDc>(painter, seed);
            }
            EXPECT_EQ(PixelDifferences(want, got), std::string())
                << "format " << format << ", shift " << shift.x() << ", " << shift.y();
        }
    }
}

// Printers and pictures draw through other engines: text is drawn as always
// there, and the calls come out the same once the picture is played.
TEST(PainterDcPixels, OtherEnginesDrawTheSameToo) {
    QImage want(500, 360, QImage::Format_RGB32);
    QImage got(500, 360, QImage::Format_RGB32);
    for (auto [image, reference] : {std::pair{&want, true}, std::pair{&got, false}}) {
        QPicture picture;
        {
            // The inner block ends the recorder before the picture is played; a QPicture is
            // complete only once its painter has finished.
            QPainter recorder(&picture);
            if (reference)
                DrawEverything<CReferencePainterDc>(recorder, 4);
            else
                DrawEverything<CPainterDc>(recorder, 4);
        }
        image->fill(Qt::white);
        QPainter painter(image);
        painter.drawPicture(0, 0, picture);
    }
    EXPECT_EQ(PixelDifferences(want, got), std::string());
    want.save("/tmp/pic-want.png");
    got.save("/tmp/pic-got.png");
}

} // namespace
