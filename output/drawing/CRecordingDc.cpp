/*
 * Records drawing calls as a list of entries instead of drawing. Add stamps each entry with the
 * pen, brush and path state in force, and the calling method then fills in its own fields.
 * Selections, the path flag and the window origin are kept between calls, and Clear empties only
 * the list, not that state.
 */
#include "output/drawing/CRecordingDc.h"

CRecordingDc::CRecordingDc(int charWidth, int lineHeight, ColourValue background)
    : m_charWidth(charWidth), m_lineHeight(lineHeight), m_background(background) {}

// The reference points into the vector and holds only until the next Add, which may reallocate it.
CRecordingDc::Entry& CRecordingDc::Add(Op op) {
    Entry e;
    e.op = op;
    e.pen = m_pen;
    e.brush = m_brush;
    e.inPath = m_inPath;
    m_entries.push_back(e);
    return m_entries.back();
}

void CRecordingDc::MoveTo(int x, int y) {
    Add(Op::MoveTo).point = {x, y};
}

void CRecordingDc::LineTo(int x, int y) {
    Add(Op::LineTo).point = {x, y};
}

// Every call is noted, radius 0 too, so tests see what the drawing asked for.
void CRecordingDc::Circle(int cx, int cy, int radius) {
    Entry& e = Add(Op::Circle);
    e.point = {cx, cy};
    e.radius = radius;
}

void CRecordingDc::BeginPath() {
    // Noted before the flag is set, while EndPath clears the flag first, so neither bracket entry
    // counts as inside the path.
    Add(Op::BeginPath);
    m_inPath = true;
}

void CRecordingDc::EndPath() {
    m_inPath = false;
    Add(Op::EndPath);
}

void CRecordingDc::StrokePath() {
    Add(Op::StrokePath);
}

void CRecordingDc::StrokeAndFillPath() {
    Add(Op::StrokeAndFillPath);
}

CDcPen CRecordingDc::SelectPen(const CDcPen& pen) {
    const CDcPen old = m_pen;
    // Set before Add so that the entry carries the new pen, while the caller gets the old one
    // back.
    m_pen = pen;
    Add(Op::SelectPen);
    return old;
}

CDcBrush CRecordingDc::SelectBrush(const CDcBrush& brush) {
    const CDcBrush old = m_brush;
    m_brush = brush;
    Add(Op::SelectBrush);
    return old;
}

void CRecordingDc::FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) {
    Entry& e = Add(Op::FillRectBand);
    e.outer = outer;
    e.inner = inner;
    // Replaces the stamped brush in this entry only; the selected brush stays in force.
    e.brush = brush;
}

void CRecordingDc::TextOut(int x, int y, const QString& text) {
    Entry& e = Add(Op::TextOut);
    e.point = {x, y};
    e.text = text;
}

CDcSize CRecordingDc::GetTextExtent(const QString& text) {
    // With the default metric, five characters measure 40 x 16. The query itself leaves no entry.
    return {m_charWidth * static_cast<int>(text.size()), m_lineHeight};
}

void CRecordingDc::SetTransparentBackground(bool transparent) {
    Add(Op::SetTransparent).flag = transparent;
}

void CRecordingDc::SetWindowExt(int x, int y) {
    Add(Op::SetWindowExt).point = {x, y};
}

void CRecordingDc::SetWindowOrg(int x, int y) {
    m_windowOrg = {x, y};
    Add(Op::SetWindowOrg).point = {x, y};
}

CDcRect CRecordingDc::LogicalToDevice(const CDcRect& r) const {
    // Window extents are recorded but never scale here: with origin 10,20 the corner 15,30 becomes
    // 5,10.
    return {r.left - m_windowOrg.x, r.top - m_windowOrg.y, r.right - m_windowOrg.x, r.bottom - m_windowOrg.y};
}

// Returns copies in call order, which stay valid after Clear or further drawing.
std::vector<CRecordingDc::Entry> CRecordingDc::EntriesOf(Op op) const {
    std::vector<Entry> out;
    for (const Entry& e : m_entries)
        if (e.op == op)
            out.push_back(e);
    return out;
}
