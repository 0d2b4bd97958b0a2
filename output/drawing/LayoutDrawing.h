#pragma once

#include "output/drawing/CDrawContext.h"
#include "output/drawing/CInfoTipData.h"

class CDrawSettings;
class CLayout;
class CRing;
class CScaleDc;
class CStock;

// Layout drawing in plate coordinates (millimetres, y up) through the scaled
// context. Placed-part centres are measured from the corner of the usable
// area, so the parts are drawn offset by the left and bottom margins.

// The whole layout: the corner mark "BL" when asked (layout pictures), the
// plate outline, then every placed part; one tip per placed part is appended
// to `tips`, holders before the parts in their holes. A layout without plate
// or job draws nothing.
void DrawLayout(const CLayout& layout, CDrawContext& dc, const CDrawSettings& settings, CInfoTipArray& tips,
                bool cornerMark);
// The same without tips (layout pictures).
void DrawLayout(const CLayout& layout, CDrawContext& dc, const CDrawSettings& settings, bool cornerMark);
// The layout window's drawing: the plate, then only the placed parts whose
// shape or label can reach into `visible` (device pixels), in the same order
// as DrawLayout, so what shows there is the same. Each part drawn leaves the
// source of its tip, not its text.
void DrawLayoutInView(const CLayout& layout, CDrawContext& dc, const CDrawSettings& settings,
                      const CDcRect& visible, CPartTipSources& tips);
// The tip text of a placed part: its description and centre.
QString GetPartTipText(const CPartTipSource& source);

// The plate rectangle; with margins the hatched margin band and the usable
// rectangle in the stock colour; last the plate outlined in red.
void DrawLayoutStock(const CStock& stock, CScaleDc& dc, const CDrawSettings& settings);
// The text "BL" at the model point (length, width).
void DrawLayoutCornerMark(const CStock& stock, CScaleDc& dc);

// Two circles in one path: filled between them (alternate rule) in the colour
// when colours are on, else only outlined. A disc's inner circle has radius
// 0 and adds nothing, so the disc is filled whole.
void DrawPartShape(CScaleDc& dc, const CDrawSettings& settings, double cx, double cy, double outerDiameter,
                   double innerDiameter, ColourValue fill);
// Name, ":" + sizes after it, the remarks one line below, from the centre.
void DrawPartLabel(const CRing& ring, CScaleDc& dc, double cx, double cy, bool name, bool sizes,
                   bool remarks);
