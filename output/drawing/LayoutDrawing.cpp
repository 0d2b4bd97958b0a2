#include "output/drawing/LayoutDrawing.h"

#include "foundation/geometry/CCSExtent2D.h"
#include "foundation/units/UnitShortcuts.h"
#include "model/CAnulexDoc.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CScaleDc.h"

namespace {

constexpr ColourValue kPlateOutlineColour = 0xFF; // red

CCSExtent2D Extent(double xmin, double ymin, double xmax, double ymax) {
    CCSExtent2D e;
    e.Set(xmin, ymin, xmax, ymax);
    return e;
}

const CRing* RingAt(const CJobData& job, int index) {
    const CRingArray& rings = job.GetRings();
    if (index < 0 || static_cast<std::size_t>(index) >= rings.size())
        return nullptr;
    return rings[static_cast<std::size_t>(index)].get();
}

QString TipText(const CRing& ring, double cx, double cy) {
    return ring.GetDescription() + QStringLiteral("\nCx : ") + FormatLength(cx) + QStringLiteral("\nCy : ") +
           FormatLength(cy);
}

QString SizesText(const CRing& ring) {
    if (ring.GetKind() == EPartKind::Disc)
        return FormatLength(ring.GetOuterDiameter());
    return FormatLength(ring.GetOuterDiameter()) + QStringLiteral("x") +
           FormatLength(ring.GetInnerDiameter());
}

} // namespace

void DrawLayout(const CLayout& layout, CDrawContext& context, const CDrawSettings& settings,
                CInfoTipArray& tips, bool cornerMark) {
    const CStock* stock = layout.GetStock();
    if (stock == nullptr || layout.GetDocument() == nullptr)
        return;
    CScaleDc dc(context);
    if (cornerMark)
        DrawLayoutCornerMark(*stock, dc);
    DrawLayoutStock(*stock, dc, settings);
    DrawPlacedParts(layout, dc, settings, stock->GetLeftMargin(), stock->GetBottomMargin(), tips);
}

void DrawLayoutStock(const CStock& stock, CScaleDc& dc, const CDrawSettings& settings) {
    const CCSExtent2D plate = Extent(0.0, 0.0, stock.GetLength(), stock.GetWidth());
    if (stock.HasMargins()) {
        const double left = stock.GetLeftMargin();
        const double bottom = stock.GetBottomMargin();
        const CCSExtent2D usable =
            Extent(left, bottom, left + stock.GetUsableLength(), bottom + stock.GetUsableWidth());
        dc.HatchBetweenRects(plate, usable, settings.clearanceHatch, settings.stockColour);
        dc.DrawRect(usable, settings.stockColour);
    }
    dc.DrawRect(plate, kPlateOutlineColour);
}

void DrawLayoutCornerMark(const CStock& stock, CScaleDc& dc) {
    dc.TextOut(stock.GetLength(), stock.GetWidth(), QStringLiteral("BL"));
}

void DrawPlacedParts(const CLayout& layout, CScaleDc& dc, const CDrawSettings& settings, double offsetX,
                     double offsetY, CInfoTipArray& tips) {
    const CJobData* job = layout.GetDocument();
    if (job == nullptr)
        return;
    for (const auto& part : layout.GetPlacedParts())
        DrawPatternRing(*part, *job, dc, settings, offsetX, offsetY, tips);
}

void DrawPatternRing(const CPatternRing& part, const CJobData& job, CScaleDc& dc,
                     const CDrawSettings& settings, double offsetX, double offsetY, CInfoTipArray& tips) {
    const CRing* ring = RingAt(job, part.GetPartIndex());
    if (ring == nullptr)
        return;
    const double cx = part.GetX() + offsetX;
    const double cy = part.GetY() + offsetY;
    const double r = ring->GetOuterDiameter() / 2.0;

    const CDcRect square = ModelRectToDevice(Extent(cx - r, cy - r, cx + r, cy + r));
    tips.push_back({dc.Context().LogicalToDevice(square), TipText(*ring, cx, cy)});

    DrawPartShape(dc, settings, cx, cy, ring->GetOuterDiameter(), ring->GetInnerDiameter(),
                  CAnulexDoc::GetPartColor(part.GetPartIndex()));
    DrawPartLabel(*ring, dc, cx, cy, settings.partName, settings.partSizes, settings.partRemarks);

    for (const auto& nested : part.GetNested())
        DrawPatternRing(*nested, job, dc, settings, offsetX, offsetY, tips);
}

void DrawPartShape(CScaleDc& dc, const CDrawSettings& settings, double cx, double cy, double outerDiameter,
                   double innerDiameter, ColourValue fill) {
    CDrawContext& context = dc.Context();
    context.BeginPath();
    CDcBrush brush;
    brush.colour = settings.useColour ? fill : context.GetBackgroundColour();
    const CDcBrush old = context.SelectBrush(brush);
    dc.Circle(cx, cy, outerDiameter / 2.0);
    dc.Circle(cx, cy, innerDiameter / 2.0); // a disc's hole of radius 0 adds nothing
    context.EndPath();
    if (settings.useColour)
        context.StrokeAndFillPath();
    else
        context.StrokePath();
    context.SelectBrush(old);
}

// Text extents are logical units and are added to model positions as they
// are: both drawings run at drawing scale 1.0, where the two are the same.
void DrawPartLabel(const CRing& ring, CScaleDc& dc, double cx, double cy, bool name, bool sizes,
                   bool remarks) {
    CDrawContext& context = dc.Context();
    context.SetTransparentBackground(true);
    double x = cx;
    double y = cy;
    CDcSize last;
    CDcSize nameExtent;
    if (name) {
        dc.TextOut(x, y, ring.GetName());
        nameExtent = context.GetTextExtent(ring.GetName());
        last = nameExtent;
    }
    if (sizes) {
        QString text = SizesText(ring);
        if (name) {
            text = QStringLiteral(":") + text;
            x += nameExtent.cx;
        }
        dc.TextOut(x, y, text);
        last = context.GetTextExtent(text);
    }
    if (remarks) {
        if (name || sizes)
            y -= last.cy;
        dc.TextOut(x, y, ring.GetRemarks());
    }
}
