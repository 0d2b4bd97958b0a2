#pragma once

#include "output/drawing/CDrawContext.h"

#include <vector>

// A drawing context that only notes what is asked of it, in order, for tests
// of the drawing code. Text extents follow a fixed metric (charWidth per
// character, lineHeight high) so that label positions are predictable.
class CRecordingDc : public CDrawContext {
public:
    enum class Op {
        MoveTo,
        LineTo,
        Circle,
        BeginPath,
        EndPath,
        StrokePath,
        StrokeAndFillPath,
        SelectPen,
        SelectBrush,
        FillRectBand,
        TextOut,
        SetTransparent,
        SetWindowExt,
        SetWindowOrg,
    };
    struct Entry {
        Op op;
        CDcPoint point;      // MoveTo, LineTo, TextOut, SetWindowExt/Org; the centre of a Circle
        int radius = 0;      // Circle
        CDcRect outer;       // FillRectBand
        CDcRect inner;       // FillRectBand
        CDcPen pen;          // SelectPen; the pen in force for everything else
        CDcBrush brush;      // SelectBrush, FillRectBand; the brush in force otherwise
        QString text;        // TextOut
        bool inPath = false; // MoveTo/LineTo/Circle inside a path bracket
        bool flag = false;   // SetTransparent
    };

    explicit CRecordingDc(int charWidth = 8, int lineHeight = 16, ColourValue background = 0xFFFFFF);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Circle(int cx, int cy, int radius) override;
    void BeginPath() override;
    void EndPath() override;
    void StrokePath() override;
    void StrokeAndFillPath() override;
    CDcPen SelectPen(const CDcPen& pen) override;
    CDcBrush SelectBrush(const CDcBrush& brush) override;
    void FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) override;
    void TextOut(int x, int y, const QString& text) override;
    CDcSize GetTextExtent(const QString& text) override;
    void SetTransparentBackground(bool transparent) override;
    ColourValue GetBackgroundColour() const override { return m_background; }
    void SetWindowExt(int x, int y) override;
    void SetWindowOrg(int x, int y) override;
    // Device pixels are logical units shifted by the window origin.
    CDcRect LogicalToDevice(const CDcRect& rect) const override;

    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<Entry> EntriesOf(Op op) const;
    void Clear() { m_entries.clear(); }

private:
    Entry& Add(Op op);

    std::vector<Entry> m_entries;
    int m_charWidth;
    int m_lineHeight;
    ColourValue m_background;
    CDcPen m_pen;
    CDcBrush m_brush;
    bool m_inPath = false;
    CDcPoint m_windowOrg;
};
