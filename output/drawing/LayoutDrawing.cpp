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

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr ColourValue kPlateOutlineColour = 0xFF; // red

CCSExtent2D Extent(double xmin, double ymin, double xmax, double ymax) {
    CCSExtent2D e;
    e.Set(xmin, ymin, xmax, ymax);
    return e;
}

// Gives null for an index outside the list. The pointer is not owned; the job's list keeps the
// ring.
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

// The extents of a label's name and sizes texts in logical units.
struct LabelExtents {
    CDcSize name;
    CDcSize sizes;
};

// What DrawLabel needs of them: the name's width moves the sizes, and the
// depth of the last line before the remarks moves those down.
LabelExtents MeasureLabel(const CRing& ring, const QString& sizesText, CDrawContext& context, bool name,
                          bool sizes, bool remarks) {
    LabelExtents extents;
    if (name && (sizes || remarks))
        extents.name = context.GetTextExtent(ring.GetName());
    if (sizes && remarks)
        extents.sizes = context.GetTextExtent(sizesText);
    return extents;
}

// Name, then the sizes text after it, the remarks one line below, from the
// centre. Text extents are logical units and are added to model positions as
// they are: both drawings run at drawing scale 1.0, where the two are the same.
void DrawLabel(const CRing& ring, const QString& sizesText, const LabelExtents& extents, CScaleDc& dc,
               double cx, double cy, bool name, bool sizes, bool remarks) {
    CDrawContext& context = dc.Context();
    context.SetTransparentBackground(true);
    double x = cx;
    double y = cy;
    CDcSize last;
    if (name) {
        dc.TextOut(x, y, ring.GetName());
        last = extents.name;
    }
    if (sizes) {
        if (name)
            x += extents.name.cx;
        dc.TextOut(x, y, sizesText);
        last = extents.sizes;
    }
    if (remarks) {
        if (name || sizes)
            y -= last.cy;
        dc.TextOut(x, y, ring.GetRemarks());
    }
}

// The sizes as a label writes them: after a colon when the name comes first.
QString LabelSizesText(const CRing& ring, bool afterName) {
    return afterName ? QStringLiteral(":") + SizesText(ring) : SizesText(ring);
}

// What of a placed part is drawn: the shape, the label. A part is left out
// where neither can reach into the view; the shape or the label alone where
// only that one can (what lies wholly outside the view changes no pixel of it).
struct PartShows {
    bool shape = true;
    bool label = true;
    bool Any() const { return shape || label; }
};

// Where the placed parts' tips go, and which parts are drawn at all.
class PartSink {
public:
    // Every part, tips with their texts (or none).
    explicit PartSink(CInfoTipArray* texts) : m_texts(texts) {}
    // Only parts that can show inside `visible`; tips as sources.
    PartSink(const CDcRect& visible, CPartTipSources& sources, const CDrawSettings& settings)
        : m_visible(visible.Normalized()), m_culled(true), m_sources(&sources), m_settings(&settings) {}

    PartShows WhatShows(const CRing& ring, int entry, CScaleDc& dc, double cx, double cy,
                        const CDcRect& square);
    void Add(const CDcRect& square, const CRing& ring, double cx, double cy, std::size_t order);
    // The next part's place in drawing order.
    std::size_t NextOrder() { return m_order++; }
    // LabelSizesText and the label's extents, made once per entry: the units
    // and the font do not change within a drawing.
    const QString& LabelSizesOf(const CRing& ring, int entry, bool afterName);
    const LabelExtents& LabelExtentsOf(const CRing& ring, int entry, CDrawContext& context,
                                       const CDrawSettings& settings);

private:
    // What a part entry's label is, made once per drawing: logical width and
    // depth of all of it, the sizes text and the extents DrawLabel needs.
    struct EntryLabel {
        std::optional<CDcRect> reach;
        std::optional<QString> sizes;
        std::optional<LabelExtents> extents;
    };

    EntryLabel& LabelOf(int entry);
    const CDcRect& LabelReach(const CRing& ring, int entry, CScaleDc& dc);

    CDcRect m_visible;
    bool m_culled = false;
    CInfoTipArray* m_texts = nullptr;
    CPartTipSources* m_sources = nullptr;
    const CDrawSettings* m_settings = nullptr;
    std::size_t m_order = 0;
    std::vector<EntryLabel> m_labels;
};

// Both rectangles must have sorted edges. Touching counts as overlapping, so a part that ends
// exactly on the border of the visible area is still drawn.
bool Overlaps(const CDcRect& a, const CDcRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Saturating: a part far off the device stays far off, without wrapping round.
int Moved(int v, long long by) {
    return static_cast<int>(
        std::clamp<long long>(v + by, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CDcRect Grown(const CDcRect& r, long long by) {
    return {Moved(r.left, -by), Moved(r.top, -by), Moved(r.right, by), Moved(r.bottom, by)};
}

// A label's texts start at the centre and run right and down; the sum of
// their extents, as deep as its lines (two with remarks under a first line;
// taken on both sides of the centre, whichever way the mapping turns y),
// holds whatever DrawPartLabel writes.
const CDcRect& PartSink::LabelReach(const CRing& ring, int entry, CScaleDc& dc) {
    std::optional<CDcRect>& known = LabelOf(entry).reach;
    if (!known) {
        CDrawContext& context = dc.Context();
        CDcSize reach;
        auto add = [&](const QString& text) {
            const CDcSize extent = context.GetTextExtent(text);
            reach.cx = Moved(reach.cx, extent.cx);
            reach.cy = std::max(reach.cy, extent.cy);
        };
        if (m_settings->partName)
            add(ring.GetName());
        if (m_settings->partSizes)
            add(QStringLiteral(":") + SizesText(ring));
        if (m_settings->partRemarks)
            add(ring.GetRemarks());
        const bool twoLines = m_settings->partRemarks && (m_settings->partName || m_settings->partSizes);
        known = CDcRect{0, 0, reach.cx, twoLines ? Moved(reach.cy, reach.cy) : reach.cy};
    }
    return *known;
}

// The square grown for the pen and the antialiased edge, and the label's
// box grown by half its depth for glyphs that reach past their advance.
PartShows PartSink::WhatShows(const CRing& ring, int entry, CScaleDc& dc, double cx, double cy,
                              const CDcRect& square) {
    PartShows shows;
    if (!m_culled)
        return shows;
    shows.shape = Overlaps(Grown(square.Normalized(), 3), m_visible);
    shows.label = m_settings->partName || m_settings->partSizes || m_settings->partRemarks;
    if (!shows.label)
        return shows;
    const CDcRect& reach = LabelReach(ring, entry, dc);
    const CDcRect label = dc.Context()
                              .LogicalToDevice(ModelRectToDevice(
                                  Extent(cx, cy - reach.bottom, cx + reach.right, cy + reach.bottom)))
                              .Normalized();
    shows.label =
        Overlaps(Grown(label, 3 + (static_cast<long long>(label.bottom) - label.top) / 2), m_visible);
    return shows;
}

PartSink::EntryLabel& PartSink::LabelOf(int entry) {
    const auto index = static_cast<std::size_t>(entry);
    if (m_labels.size() <= index)
        m_labels.resize(index + 1);
    return m_labels[index];
}

const QString& PartSink::LabelSizesOf(const CRing& ring, int entry, bool afterName) {
    std::optional<QString>& sizes = LabelOf(entry).sizes;
    if (!sizes)
        sizes = LabelSizesText(ring, afterName);
    return *sizes;
}

const LabelExtents& PartSink::LabelExtentsOf(const CRing& ring, int entry, CDrawContext& context,
                                             const CDrawSettings& settings) {
    std::optional<LabelExtents>& extents = LabelOf(entry).extents;
    if (!extents) {
        const QString& sizes = settings.partSizes ? LabelSizesOf(ring, entry, settings.partName) : QString();
        extents =
            MeasureLabel(ring, sizes, context, settings.partName, settings.partSizes, settings.partRemarks);
    }
    return *extents;
}

void PartSink::Add(const CDcRect& square, const CRing& ring, double cx, double cy, std::size_t order) {
    if (m_texts)
        m_texts->push_back({square, TipText(ring, cx, cy)});
    if (m_sources)
        m_sources->push_back({square, &ring, cx, cy, order});
}

void DrawPart(const CPatternRing& part, const CJobData& job, CScaleDc& dc, const CDrawSettings& settings,
              double offsetX, double offsetY, PartSink& sink);

void DrawParts(const CLayout& layout, CScaleDc& dc, const CDrawSettings& settings, double offsetX,
               double offsetY, PartSink& sink) {
    // DrawWholeLayout has tested this already, but DrawPlacedParts comes here directly.
    const CJobData* job = layout.GetDocument();
    if (job == nullptr)
        return;
    for (const auto& part : layout.GetPlacedParts())
        DrawPart(*part, *job, dc, settings, offsetX, offsetY, sink);
}

// The parts in a hole are looked at even when their holder is not drawn:
// their labels may reach out of it.
void DrawPart(const CPatternRing& part, const CJobData& job, CScaleDc& dc, const CDrawSettings& settings,
              double offsetX, double offsetY, PartSink& sink) {
    const std::size_t order = sink.NextOrder();
    const CRing* ring = RingAt(job, part.GetPartIndex());
    if (ring == nullptr)
        return;
    const double cx = part.GetX() + offsetX;
    const double cy = part.GetY() + offsetY;
    const double r = ring->GetOuterDiameter() / 2.0;

    const CDcRect square =
        dc.Context().LogicalToDevice(ModelRectToDevice(Extent(cx - r, cy - r, cx + r, cy + r)));
    const PartShows shows = sink.WhatShows(*ring, part.GetPartIndex(), dc, cx, cy, square);
    if (shows.Any())
        sink.Add(square, *ring, cx, cy, order);
    if (shows.shape)
        DrawPartShape(dc, settings, cx, cy, ring->GetOuterDiameter(), ring->GetInnerDiameter(),
                      CAnulexDoc::GetPartColor(part.GetPartIndex()));
    if (shows.label) {
        const int entry = part.GetPartIndex();
        const QString& sizes =
            settings.partSizes ? sink.LabelSizesOf(*ring, entry, settings.partName) : QString();
        DrawLabel(*ring, sizes, sink.LabelExtentsOf(*ring, entry, dc.Context(), settings), dc, cx, cy,
                  settings.partName, settings.partSizes, settings.partRemarks);
    }
    for (const auto& nested : part.GetNested())
        DrawPart(*nested, job, dc, settings, offsetX, offsetY, sink);
}

void DrawWholeLayout(const CLayout& layout, CDrawContext& context, const CDrawSettings& settings,
                     bool cornerMark, PartSink& sink) {
    const CStock* stock = layout.GetStock();
    if (stock == nullptr || layout.GetDocument() == nullptr)
        return;
    CScaleDc dc(context);
    if (cornerMark)
        DrawLayoutCornerMark(*stock, dc);
    DrawLayoutStock(*stock, dc, settings);
    // With a left margin of 10 and a bottom margin of 5, a part stored at (100, 50) is drawn
    // around (110, 55). Nested parts get the same offsets, not their holder's centre added.
    DrawParts(layout, dc, settings, stock->GetLeftMargin(), stock->GetBottomMargin(), sink);
}

} // namespace

void DrawLayout(const CLayout& layout, CDrawContext& context, const CDrawSettings& settings,
                CInfoTipArray& tips, bool cornerMark) {
    PartSink sink(&tips);
    DrawWholeLayout(layout, context, settings, cornerMark, sink);
}

void DrawLayout(const CLayout& layout, CDrawContext& context, const CDrawSettings& settings,
                bool cornerMark) {
    // Without an array the sink still lets every part through, so the picture matches the one
    // drawn with tips.
    PartSink sink(nullptr);
    DrawWholeLayout(layout, context, settings, cornerMark, sink);
}

void DrawLayoutInView(const CLayout& layout, CDrawContext& context, const CDrawSettings& settings,
                      const CDcRect& visible, CPartTipSources& tips) {
    PartSink sink(visible, tips, settings);
    DrawWholeLayout(layout, context, settings, false, sink);
}

QString GetPartTipText(const CPartTipSource& source) {
    // The text is put together only when asked for, which spares the formatting for every part on
    // each redraw of the view. A source without a ring gives an empty text.
    return source.ring ? TipText(*source.ring, source.cx, source.cy) : QString();
}

void DrawLayoutStock(const CStock& stock, CScaleDc& dc, const CDrawSettings& settings) {
    const CCSExtent2D plate = Extent(0.0, 0.0, stock.GetLength(), stock.GetWidth());
    if (stock.HasMargins()) {
        const double left = stock.GetLeftMargin();
        const double bottom = stock.GetBottomMargin();
        const CCSExtent2D usable =
            Extent(left, bottom, left + stock.GetUsableLength(), bottom + stock.GetUsableWidth());
        // With kHatchNone the band is left out, but the usable rectangle is still outlined.
        dc.HatchBetweenRects(plate, usable, settings.clearanceHatch, settings.stockColour);
        dc.DrawRect(usable, settings.stockColour);
    }
    // Comes last so that the plate's outline lies over the edge of the hatched band.
    dc.DrawRect(plate, kPlateOutlineColour);
}

void DrawLayoutCornerMark(const CStock& stock, CScaleDc& dc) {
    dc.TextOut(stock.GetLength(), stock.GetWidth(), QStringLiteral("BL"));
}

void DrawPartShape(CScaleDc& dc, const CDrawSettings& settings, double cx, double cy, double outerDiameter,
                   double innerDiameter, ColourValue fill) {
    CDrawContext& context = dc.Context();
    // The circles are gathered into one path so that the hole stays out of the fill: diameters 100
    // and 60 give radii 50 and 30, and only the band between them is coloured.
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
    // The old brush goes back only after the path has been painted, because the fill uses the
    // brush selected at that moment.
    context.SelectBrush(old);
}

void DrawPartLabel(const CRing& ring, CScaleDc& dc, double cx, double cy, bool name, bool sizes,
                   bool remarks) {
    const QString sizesText = sizes ? LabelSizesText(ring, name) : QString();
    DrawLabel(ring, sizesText, MeasureLabel(ring, sizesText, dc.Context(), name, sizes, remarks), dc, cx, cy,
              name, sizes, remarks);
}
