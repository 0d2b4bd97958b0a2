#pragma once

#include <QString>
#include <cstdint>

// Colour values are red + 256 x green + 65536 x blue, as in every stored setting.
using ColourValue = std::uint32_t;

inline constexpr ColourValue RgbValue(int r, int g, int b) {
    return static_cast<ColourValue>(r & 0xFF) | (static_cast<ColourValue>(g & 0xFF) << 8) |
           (static_cast<ColourValue>(b & 0xFF) << 16);
}
inline constexpr int RedOf(ColourValue c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int GreenOf(ColourValue c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(ColourValue c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Hatch style numbers as stored in the drawing settings; kHatchNone draws nothing.
enum HatchStyle : int {
    kHatchNone = -1,
    kHatchHorizontal = 0,
    kHatchVertical = 1,
    kHatchFDiagonal = 2,
    kHatchBDiagonal = 3,
    kHatchCross = 4,
    kHatchDiagCross = 5,
};
bool IsValidHatch(int hatch);

struct CDcPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CDcPoint&, const CDcPoint&) = default;
};

struct CDcSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CDcSize&, const CDcSize&) = default;
};

struct CDcRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CDcRect&, const CDcRect&) = default;
    // left <= right and top <= bottom.
    CDcRect Normalized() const;
    bool Contains(CDcPoint p) const; // on a normalised rectangle, edges included
};

struct CDcPen {
    enum Style { kSolid = 0, kNull = 5 };
    Style style = kSolid;
    int width = 0; // 0 is the thinnest line the device draws
    ColourValue colour = 0;
    friend bool operator==(const CDcPen&, const CDcPen&) = default;
};

struct CDcBrush {
    enum Style { kSolid = 0, kNull = 1, kHatched = 2 };
    Style style = kSolid;
    ColourValue colour = 0xFFFFFF;
    int hatch = 0; // a HatchStyle when hatched
    friend bool operator==(const CDcBrush&, const CDcBrush&) = default;
};

// One device context as the layout drawing sees it: integer logical
// coordinates, a current position, one current pen, brush and font, a path
// bracket, and the window mapping of the layout window. Implemented over
// QPainter (screen, images, print), over our EMF writer (layout pictures) and
// by a recorder for tests.
class CDrawContext {
public:
    virtual ~CDrawContext();

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // A whole circle as one closed curve, not a chain of lines. Inside a path
    // bracket it adds one closed figure to the path; outside it is outlined
    // with the pen and filled with the brush. The current position stays
    // where it was. A radius of 0 or less draws nothing.
    virtual void Circle(int cx, int cy, int radius) = 0;

    // Between BeginPath and EndPath, MoveTo/LineTo/Circle build the path instead of drawing.
    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void StrokePath() = 0;
    // Fills with the current brush in the alternate (even-odd) rule, then strokes.
    virtual void StrokeAndFillPath() = 0;

    // Both return the previous object so that callers can put it back.
    virtual CDcPen SelectPen(const CDcPen& pen) = 0;
    virtual CDcBrush SelectBrush(const CDcBrush& brush) = 0;

    // Fills the band between two rectangles (outer minus inner) with the brush,
    // without outline. The current brush is not changed.
    virtual void FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) = 0;

    // Text with its top-left corner at the point, in the current font.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Width and height of the text in logical units.
    virtual CDcSize GetTextExtent(const QString& text) = 0;
    virtual void SetTransparentBackground(bool transparent) = 0;
    virtual ColourValue GetBackgroundColour() const = 0;

    virtual void SetWindowExt(int x, int y) = 0;
    virtual void SetWindowOrg(int x, int y) = 0;
    // Logical coordinates to device pixels (the tip rectangles of the layout window).
    virtual CDcRect LogicalToDevice(const CDcRect& rect) const = 0;
};
