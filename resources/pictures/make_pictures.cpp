// Draws the program's pictures with QPainter and writes them as PNG files:
// the tool bar strips (normal, hot, disabled) and the pictures of the pages
// and dialogs. Run it by hand after changing a picture; the PNG files are kept
// in the repository:
//   QT_QPA_PLATFORM=offscreen build/release/resources/anulex_make_pictures .
// (from the repository's top folder).
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>

namespace {

// The tool icons and the dialog pictures share this palette, so a change here alters both and
// calls for a new run of the program.
const QColor kInk(40, 40, 48);
const QColor kPaper(252, 252, 246);
const QColor kSteel(150, 160, 172);
const QColor kSteelDark(96, 106, 120);
const QColor kPart(60, 110, 190);
const QColor kPartLight(150, 185, 235);
const QColor kGold(236, 180, 40);
const QColor kRed(200, 60, 50);
const QColor kGreen(50, 150, 70);

using Painting = std::function<void(QPainter&)>;

// The background covers the whole image before `paint` runs, so a painting only draws its shapes.
// Its coordinates are pixels from the top left corner.
QImage Paint(int width, int height, const QColor& background, const Painting& paint) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    return image;
}

// A size in pixels keeps the lettering the same whatever screen resolution the platform reports; a
// size in points would not.
QFont Font(int pixels, bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Line breaks in `text` are honoured, which the explanations in the dialog pictures rely on. The
// font and pen stay set on the painter afterwards.
void Text(QPainter& p, const QRectF& box, const QString& text, int pixels, const QColor& colour,
          int flags = Qt::AlignCenter, bool bold = true) {
    p.setFont(Font(pixels, bold));
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// A sheet with its top right corner folded.
void Sheet(QPainter& p, const QRectF& r, const QColor& fill = kPaper) {
    // The fold takes 30 percent of the width. For the sheet at (6, 3), 19 wide, that is 5.7: the
    // outline leaves the top edge at x = 19.3 and meets the right edge at y = 8.7, and the
    // triangle drawn afterwards closes that slope as the turned-down corner.
    const double fold = r.width() * 0.3;
    QPolygonF outline{{r.left(), r.top()},
                      {r.right() - fold, r.top()},
                      {r.right(), r.top() + fold},
                      {r.right(), r.bottom()},
                      {r.left(), r.bottom()}};
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(fill);
    p.drawPolygon(outline);
    p.setBrush(QColor(215, 215, 205));
    p.drawPolygon(QPolygonF{
        {r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}});
}

// The last line stops half way, like the end of a paragraph. With x from 6.5 to 21, y0 = 16, three
// lines and step 4, the lines lie at 16, 20 and 24 and the last one ends at x = 13.75.
void TextLines(QPainter& p, double x0, double x1, double y0, int count, double step, const QColor& colour) {
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x0, y0 + i * step), QPointF(i == count - 1 ? (x0 + x1) / 2 : x1, y0 + i * step));
}

// The odd-even rule leaves the inner circle unfilled, so whatever was drawn before shows through
// the hole. An `inner` of 0 gives a full disc.
void Ring(QPainter& p, const QPointF& c, double outer, double inner, const QBrush& fill, double pen = 1.2) {
    QPainterPath path;
    path.addEllipse(c, outer, outer);
    if (inner > 0)
        path.addEllipse(c, inner, inner);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(kInk, pen));
    p.setBrush(fill);
    p.drawPath(path);
}

void Plate(QPainter& p, const QRectF& r, const QColor& fill = kSteel) {
    p.setPen(QPen(kSteelDark, 1.2));
    p.setBrush(fill);
    p.drawRect(r);
}

// The cut corner is a fixed 4 pixels, while the shutter and the label scale with the rectangle.
void Floppy(QPainter& p, const QRectF& r, const QColor& body) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(body);
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(QColor(230, 232, 236));
    p.drawRect(QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.5, r.height() * 0.32));
    p.setBrush(kPaper);
    p.drawRect(
        QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55, r.width() * 0.7, r.height() * 0.45));
}

// Each tooth is a rectangle above the origin, turned by a multiple of 45 degrees and then moved to
// the centre. It runs from 0.65 to 1.25 of the radius, so its foot lies inside the disc and a
// quarter of the radius stands out.
void Gear(QPainter& p, const QPointF& c, double radius, const QColor& fill) {
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 45.0);
        teeth.addPolygon(
            t.map(QPolygonF(QRectF(-radius * 0.22, -radius * 1.25, radius * 0.44, radius * 0.6))));
    }
    teeth.addEllipse(c, radius, radius);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(fill);
    // simplified() merges the teeth and the disc into one outline. Without it the overlaps would
    // count as holes under the path's odd-even fill, and the inner edges would be drawn.
    p.drawPath(teeth.simplified());
    p.setBrush(kPaper);
    p.drawEllipse(c, radius * 0.4, radius * 0.4);
}

// The pencil is drawn along the x axis with its point at the origin, then turned and moved to
// `tip`. Since y grows downwards, a negative angle lifts the blunt end. The save and restore keep
// the rotation from reaching later shapes.
void Pencil(QPainter& p, const QPointF& tip, double length, double angle) {
    p.save();
    p.translate(tip);
    p.rotate(angle);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF{{3, -2.5}, {length, -2.5}, {length, 2.5}, {3, 2.5}});
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF{{0, 0}, {3, -2.5}, {3, 2.5}});
    p.setBrush(kRed);
    p.drawRect(QRectF(length, -2.5, 3, 5));
    p.restore();
}

void Arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour, double width = 2.5) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The line starts at the arrow's point, because setLength and setAngle keep the first point
    // and move the second. Two sides of 6 at 30 degrees either way make a head with three equal
    // sides, whatever the length of the shaft.
    const QLineF line(to, from);
    QLineF a = line;
    a.setLength(6);
    a.setAngle(line.angle() + 30);
    QLineF b = line;
    b.setLength(6);
    b.setAngle(line.angle() - 30);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{to, a.p2(), b.p2()});
}

// A dimension line with arrows at both ends and its label above the middle.
void Dimension(QPainter& p, const QPointF& a, const QPointF& b, const QString& label, const QColor& colour) {
    p.setPen(QPen(colour, 1.0));
    p.drawLine(a, b);
    // The same step runs once from each end, so both heads point outwards. As in Arrow, `back`
    // starts at the point of the head.
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        QLineF back(from, to);
        back.setLength(5);
        QLineF s1 = back, s2 = back;
        s1.setAngle(back.angle() + 25);
        s2.setAngle(back.angle() - 25);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{from, s1.p2(), s2.p2()});
    }
    // The label's box is 60 wide and ends 2 above the line's middle. It stays level and above the
    // middle for an upright line too.
    const QPointF mid = (a + b) / 2;
    Text(p, QRectF(mid.x() - 30, mid.y() - 15, 60, 13), label, 10, colour);
}

// ---- tool bar -------------------------------------------------------------

void ToolNew(QPainter& p) {
    Sheet(p, QRectF(6, 3, 19, 26));
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 19), QPointF(23, 29));
    p.drawLine(QPointF(18, 24), QPointF(28, 24));
}

void ToolOpen(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(210, 160, 50));
    // The back of the folder goes first, because the lighter front overlaps it.
    p.drawPolygon(QPolygonF{{3, 8}, {11, 8}, {13, 11}, {25, 11}, {25, 26}, {3, 26}});
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF{{3, 26}, {8, 15}, {30, 15}, {25, 26}});
    Arrow(p, QPointF(16, 12), QPointF(24, 3), kGreen, 2.2);
}

void ToolSave(QPainter& p) {
    Floppy(p, QRectF(4, 4, 24, 24), kPart);
}

void ToolSaveAsDefault(QPainter& p) {
    Floppy(p, QRectF(2, 2, 22, 22), kSteelDark);
    QPolygonF star;
    // Ten corners 36 degrees apart alternate between radius 8 and 3.5, which gives five points.
    // The start at -90 degrees puts the first point at the top, at (23, 15).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 8.0 : 3.5;
        const double a = (-90.0 + i * 36.0) * M_PI / 180.0;
        star << QPointF(23 + r * std::cos(a), 23 + r * std::sin(a));
    }
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kGold);
    p.drawPolygon(star);
}

void ToolCustomizeHeader(QPainter& p) {
    Sheet(p, QRectF(4, 3, 20, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kPart);
    p.drawRect(QRectF(6, 6, 12, 6));
    TextLines(p, 6.5, 21, 16, 3, 4, kSteel);
    Pencil(p, QPointF(17, 27), 14, -50);
}

void ToolDrawingSettings(QPainter& p) {
    Plate(p, QRectF(2, 5, 22, 20), QColor(205, 212, 220));
    Ring(p, QPointF(12, 15), 8, 4, kPartLight);
    Gear(p, QPointF(24, 23), 5.5, kSteelDark);
}

void ToolRtfOutputSettings(QPainter& p) {
    Sheet(p, QRectF(3, 3, 20, 26));
    TextLines(p, 5.5, 20, 9, 4, 4, kInk);
    Gear(p, QPointF(23, 23), 5.5, kRed);
}

// The disc of radius 3 shares its centre with the ring whose hole has radius 4.5, so it appears
// nested inside it.
void ToolOptimizeJob(QPainter& p) {
    Plate(p, QRectF(2, 4, 28, 24));
    Ring(p, QPointF(11, 13), 7.5, 4.5, kPartLight);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPart);
    p.drawEllipse(QPointF(11, 13), 3, 3);
    Ring(p, QPointF(22, 13), 5.5, 0, kPart);
    Ring(p, QPointF(20, 23), 4, 0, kPart);
    Ring(p, QPointF(8, 24), 3, 0, kPart);
}

void ToolShowRtfOutput(QPainter& p) {
    Sheet(p, QRectF(3, 2, 20, 26));
    TextLines(p, 5.5, 20, 8, 2, 4, kInk);
    Ring(p, QPointF(12, 20), 5, 2.5, kPartLight, 1.0);
    p.setPen(QPen(kInk, 2.2));
    // The half-transparent white lets the report show through the lens.
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(QPointF(22, 20), 5, 5);
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.5, 23.5), QPointF(30, 28));
}

void ToolGenerateNc(QPainter& p) {
    Plate(p, QRectF(2, 14, 28, 15));
    // The dashed cut is drawn before the torch. Its top lies at y = 16.5, just below the torch's
    // point at y = 15.
    p.setPen(QPen(kRed, 1.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 21.5), 10, 5);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kSteelDark);
    p.drawPolygon(QPolygonF{{12, 1}, {20, 1}, {18, 10}, {14, 10}});
    p.setBrush(kGold);
    p.drawPolygon(QPolygonF{{14, 10}, {18, 10}, {16, 15}});
    Text(p, QRectF(0, 0, 12, 12), QStringLiteral("NC"), 8, kInk);
}

void ToolExportDxf(QPainter& p) {
    Sheet(p, QRectF(3, 3, 20, 26), QColor(235, 242, 252));
    // Without a brush only the outlines appear, as in a line drawing.
    Ring(p, QPointF(12, 12), 6, 3, Qt::NoBrush, 1.2);
    Text(p, QRectF(3, 18, 20, 10), QStringLiteral("DXF"), 8, kPart);
    Arrow(p, QPointF(18, 18), QPointF(30, 18), kGreen, 2.6);
}

void ToolManageInventory(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        // The plates are drawn from the bottom up, at y = 22, 15 and 8, so each one covers part of
        // the plate below. The top face of the last spans y = 3 to 8, and the ring at y = 5.5 lies
        // in its middle.
        const double y = 22 - i * 7;
        p.setPen(QPen(kSteelDark, 1.2));
        p.setBrush(i == 2 ? kSteel : QColor(175, 183, 194));
        p.drawPolygon(QPolygonF{{2, y}, {22, y}, {30, y - 5}, {10, y - 5}});
        p.drawRect(QRectF(2, y, 20, 3));
    }
    Ring(p, QPointF(16, 5.5), 3, 1.5, kPartLight, 0.8);
}

void ToolContextHelp(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{3, 3}, {3, 22}, {8, 17}, {12, 26}, {15, 25}, {11, 16}, {17, 16}});
    p.setBrush(kPart);
    p.drawEllipse(QPointF(23, 11), 8, 8);
    Text(p, QRectF(15, 3, 16, 16), QStringLiteral("?"), 13, Qt::white);
}

void ToolAbout(QPainter& p) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPart);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    Text(p, QRectF(3, 3, 26, 26), QStringLiteral("i"), 20, Qt::white);
}

// The order here is the order of the images in the strips: entry i starts at x = 32 * i, so
// ToolOptimizeJob, index 7, starts at 224. An entry put in between moves all later images. Each
// function draws in its own square of 32 by 32 pixels.
const Painting kTools[] = {ToolNew,
                           ToolOpen,
                           ToolSave,
                           ToolSaveAsDefault,
                           ToolCustomizeHeader,
                           ToolDrawingSettings,
                           ToolRtfOutputSettings,
                           ToolOptimizeJob,
                           ToolShowRtfOutput,
                           ToolGenerateNc,
                           ToolExportDxf,
                           ToolManageInventory,
                           ToolContextHelp,
                           ToolAbout};

// The hot form glows: colours a little brighter and more saturated. The
// disabled form is an embossed grey.
QColor HotColour(const QColor& c) {
    // Hue and alpha are kept. The limits are needed because fromHsv takes no value above 255: gold
    // has a value of 236, and 236 + 45 = 281 would be out of range.
    int h = 0, s = 0, v = 0, a = 0;
    c.getHsv(&h, &s, &v, &a);
    return QColor::fromHsv(h, std::min(255, s + 45), std::min(255, v + 45), a);
}

QColor DisabledColour(const QColor& c) {
    // Squeezes the full range of brightness into light greys: black becomes 140 and white 140 + 85
    // = 225. Alpha is kept, so soft edges stay soft.
    const int grey = 140 + qGray(c.rgb()) / 3;
    return QColor(grey, grey, grey, c.alpha());
}

// Fully transparent pixels become magenta, the strip's transparent colour.
QImage Strip(const std::function<QColor(const QColor&)>& tone) {
    // The width follows from the number of entries in kTools. An empty `tone` leaves the colours
    // as drawn, which gives the normal strip.
    const int count = int(std::size(kTools));
    QImage strip(32 * count, 32, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        // The inner block ends the painter, and with it all drawing on the strip, before the loops
        // below read and replace single pixels.
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (int i = 0; i < count; ++i) {
            // Translations add up, so without the restore the third icon would land at 32 + 64 =
            // 96 instead of 64. The restore also drops the clip, which keeps a stroke that runs
            // over the edge out of the neighbouring icon.
            p.save();
            p.translate(32 * i, 0);
            p.setClipRect(0, 0, 32, 32);
            kTools[i](p);
            p.restore();
        }
    }
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const QColor c = strip.pixelColor(x, y);
            // The transparency test comes before the tone, so magenta is the same in all three
            // strips. Pixels on smoothed edges with some alpha left are toned and keep that alpha.
            strip.setPixelColor(x, y, c.alpha() == 0 ? QColor(255, 0, 255) : tone ? tone(c) : c);
        }
    }
    return strip;
}

// ---- page and dialog pictures ----------------------------------------------

// The grid backgrounds are tiled behind the empty part of a table, so they are
// pale enough for the grid lines to stay clear.
const QColor kBackground(246, 248, 251);
const QColor kFaint(233, 238, 245);
const QColor kFaintInk(218, 225, 235);

// The same shape as Ring, with the pale colours and a thin outline.
void FaintCircle(QPainter& p, const QPointF& c, double outer, double inner) {
    QPainterPath path;
    path.addEllipse(c, outer, outer);
    if (inner > 0)
        path.addEllipse(c, inner, inner);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(kFaintInk, 1.0));
    p.setBrush(kFaint);
    p.drawPath(path);
}

// Every circle lies inside the tile of 200 by 180; the one at the lower right reaches (176, 156).
// Tiles set side by side therefore show no cut shapes, and a new circle should keep to this.
void DiscBackground(QPainter& p) {
    FaintCircle(p, QPointF(40, 40), 30, 0);
    FaintCircle(p, QPointF(120, 60), 22, 0);
    FaintCircle(p, QPointF(70, 110), 16, 0);
    FaintCircle(p, QPointF(150, 130), 26, 0);
}

void RingsBackground(QPainter& p) {
    FaintCircle(p, QPointF(45, 45), 32, 18);
    // Radius 12 fits into the hole of 18 around it, so this ring appears nested.
    FaintCircle(p, QPointF(45, 45), 12, 6);
    FaintCircle(p, QPointF(130, 55), 22, 13);
    FaintCircle(p, QPointF(90, 125), 24, 10);
    FaintCircle(p, QPointF(165, 140), 14, 7);
}

void StockBackground(QPainter& p) {
    p.setPen(QPen(kFaintInk, 1.0));
    p.setBrush(kFaint);
    p.drawRect(QRectF(14, 16, 92, 58));
    p.drawRect(QRectF(96, 96, 82, 70));
    p.drawRect(QRectF(20, 100, 58, 50));
    // The holes are painted over in the background colour, not cut out, so this picture has to be
    // created on kBackground.
    p.setPen(QPen(kBackground, 1.0));
    p.setBrush(kBackground);
    p.drawEllipse(QPointF(45, 45), 16, 16);
    p.drawEllipse(QPointF(82, 50), 12, 12);
    p.drawEllipse(QPointF(137, 131), 22, 22);
}

void DiscPicture(QPainter& p) {
    Ring(p, QPointF(45, 40), 28, 0, kPartLight);
    // The ends are the centre plus and minus the radius, 45 - 28 = 17 and 45 + 28 = 73, and must
    // follow when the disc changes.
    Dimension(p, QPointF(17, 40), QPointF(73, 40), QStringLiteral("OD"), kInk);
    Text(p, QRectF(90, 8, 220, 64),
         QStringLiteral("A disc is cut whole: give its outer\ndiameter (OD), how many are needed,\n"
                        "the material and the thickness."),
         11, kInk, Qt::AlignLeft | Qt::AlignVCenter, false);
}

void RingsPicture(QPainter& p) {
    Ring(p, QPointF(45, 40), 30, 15, kPartLight);
    Dimension(p, QPointF(15, 40), QPointF(75, 40), QStringLiteral(""), kInk);
    Text(p, QRectF(15, 4, 60, 12), QStringLiteral("OD"), 10, kInk);
    // The inner diameter runs from 45 - 15 = 30 to 45 + 15 = 60. It is drawn lower than the outer
    // one so that the two do not cover each other.
    Dimension(p, QPointF(30, 60), QPointF(60, 60), QStringLiteral(""), kRed);
    Text(p, QRectF(30, 62, 30, 12), QStringLiteral("ID"), 10, kRed);
    Text(p, QRectF(90, 8, 220, 64),
         QStringLiteral("A ring has an outer (OD) and an inner\ndiameter (ID); smaller parts can be\n"
                        "nested inside its hole."),
         11, kInk, Qt::AlignLeft | Qt::AlignVCenter, false);
}

void StockPicture(QPainter& p) {
    Plate(p, QRectF(12, 10, 90, 52));
    p.setPen(QPen(kPaper, 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed frame lies 6 inside the plate on every side, which stands for the margins: 90 -
    // 12 = 78 wide and 52 - 12 = 40 high.
    p.drawRect(QRectF(18, 16, 78, 40));
    Dimension(p, QPointF(12, 72), QPointF(102, 72), QStringLiteral(""), kInk);
    Text(p, QRectF(45, 74, 24, 10), QStringLiteral("L"), 10, kInk);
    Dimension(p, QPointF(110, 10), QPointF(110, 62), QStringLiteral(""), kInk);
    Text(p, QRectF(113, 30, 12, 12), QStringLiteral("W"), 10, kInk);
    Text(p, QRectF(130, 8, 228, 72),
         QStringLiteral("A stock plate: length (L) and width\n(W), how many are in stock, and the\n"
                        "margins kept free along its edges."),
         11, kInk, Qt::AlignLeft | Qt::AlignVCenter, false);
}

void AllowancePicture(QPainter& p) {
    Ring(p, QPointF(30, 36), 22, 0, kPartLight);
    p.setPen(QPen(kRed, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(30, 36), 27, 27);
    Ring(p, QPointF(84, 36), 20, 0, kPartLight);
    p.setPen(QPen(kRed, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(84, 36), 25, 25);
    // The arrow spans the gap between the two parts: 30 + 22 = 52 to 84 - 20 = 64. Each dashed
    // circle lies 5 outside its part.
    Dimension(p, QPointF(52, 36), QPointF(64, 36), QStringLiteral(""), kRed);
    Text(p, QRectF(32, 64, 56, 10), QStringLiteral("allowance"), 9, kRed, Qt::AlignCenter, false);
}

void KerfPicture(QPainter& p) {
    Plate(p, QRectF(4, 8, 104, 60), QColor(205, 212, 220));
    Ring(p, QPointF(50, 38), 22, 0, kPartLight);
    // Two strokes on the same circle make the band: the dark one covers radius 22 to 27, the gold
    // one 23 to 26, which leaves a dark rim of 1 on both sides. The band begins at the part's
    // edge, radius 22.
    p.setPen(QPen(kInk, 5.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 38), 24.5, 24.5);
    p.setPen(QPen(kGold, 3.0));
    p.drawEllipse(QPointF(50, 38), 24.5, 24.5);
    Text(p, QRectF(76, 10, 34, 12), QStringLiteral("kerf"), 9, kInk, Qt::AlignCenter, false);
    Arrow(p, QPointF(86, 22), QPointF(72, 28), kInk, 1.2);
}

// One centre for all three; each outer radius is smaller than the hole around it, 16 in 20 and 6
// in 9.
void ConcentricPicture(QPainter& p) {
    Ring(p, QPointF(56, 38), 32, 20, kPartLight);
    Ring(p, QPointF(56, 38), 16, 9, kPart);
    Ring(p, QPointF(56, 38), 6, 0, kPartLight);
}

// The four discs sit off the centre inside the hole of radius 22. The farthest, at (46, 48),
// reaches about 19 from the centre, so it stays clear of the ring.
void NonConcentricPicture(QPainter& p) {
    Ring(p, QPointF(56, 38), 32, 22, kPartLight);
    Ring(p, QPointF(49, 32), 8, 0, kPart);
    Ring(p, QPointF(64, 44), 7, 0, kPart);
    Ring(p, QPointF(64, 28), 5, 0, kPart);
    Ring(p, QPointF(46, 48), 5, 0, kPart);
}

// The margins come in the order left, top, right, bottom. For 4, 9, 12, 6 the usable area starts
// at (8, 13) and measures 48 by 29.
void MarginPicture(QPainter& p, const double margins[4]) {
    Plate(p, QRectF(4, 4, 64, 44));
    const QRectF usable(4 + margins[0], 4 + margins[1], 64 - margins[0] - margins[2],
                        44 - margins[1] - margins[3]);
    // The left margin alone decides the line style for the whole frame.
    p.setPen(QPen(kInk, 1.0, margins[0] > 0 ? Qt::DashLine : Qt::SolidLine));
    p.setBrush(kPartLight);
    p.drawRect(usable);
}

struct Picture {
    // Relative to the top folder that main gets as its argument.
    const char* file;
    int width;
    int height;
    QColor background;
    Painting paint;
};

// Does not create folders, so the target folder has to exist. A failure is reported here, and the
// caller only collects the result.
bool Write(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the first picture, because drawing text needs the application's fonts.
    QGuiApplication app(argc, argv);
    const QDir top(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = Write(Strip(nullptr), top.filePath(QStringLiteral("resources/app/toolbar.png")));
    // Write stands before `&& ok`, so the file is still attempted after an earlier failure. The
    // other way round, one failure would skip all the rest.
    ok = Write(Strip(HotColour), top.filePath(QStringLiteral("resources/app/toolbar_hot.png"))) && ok;
    ok = Write(Strip(DisabledColour), top.filePath(QStringLiteral("resources/app/toolbar_disabled.png"))) &&
         ok;

    // Being static, these arrays can be used in the lambdas below without a capture.
    static const double kNone[4] = {0, 0, 0, 0};
    static const double kSame[4] = {6, 6, 6, 6};
    static const double kEach[4] = {4, 9, 12, 6};
    const Picture pictures[] = {
        {"resources/pictures/151.png", 200, 180, kBackground, DiscBackground},
        {"resources/pictures/152.png", 200, 180, kBackground, RingsBackground},
        {"resources/pictures/153.png", 200, 180, kBackground, StockBackground},
        {"resources/pictures/154.png", 320, 80, kPaper, DiscPicture},
        {"resources/pictures/172.png", 320, 80, kPaper, RingsPicture},
        {"resources/pictures/174.png", 360, 86, kPaper, StockPicture},
        {"resources/pictures/175.png", 112, 76, kPaper, AllowancePicture},
        {"resources/pictures/176.png", 112, 76, kPaper, KerfPicture},
        {"resources/pictures/177.png", 112, 76, kPaper, ConcentricPicture},
        {"resources/pictures/178.png", 112, 76, kPaper, NonConcentricPicture},
        {"inventory/dialogs/pictures/156.png", 72, 52, kPaper, [](QPainter& p) { MarginPicture(p, kNone); }},
        {"inventory/dialogs/pictures/157.png", 72, 52, kPaper, [](QPainter& p) { MarginPicture(p, kSame); }},
        {"inventory/dialogs/pictures/158.png", 72, 52, kPaper, [](QPainter& p) { MarginPicture(p, kEach); }},
    };
    for (const Picture& picture : pictures)
        ok = Write(Paint(picture.width, picture.height, picture.background, picture.paint),
                   top.filePath(QString::fromLatin1(picture.file))) &&
             ok;
    // One failed file is enough for exit code 1, though the others have been written.
    return ok ? 0 : 1;
}
