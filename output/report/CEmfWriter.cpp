/*
 * Turns drawing calls into enhanced metafile records, gathered in one byte array behind space
 * reserved for the header. Coordinates become device units on entry; line points wait in a buffer,
 * and calls whose records depend on drawing order flush it first. Pens, brushes and fonts occupy
 * numbered handles that are reused once deleted. Bounds grow with what is drawn, and Finish uses
 * them, the record count and the highest handle to fill in the header.
 */
#include "output/report/CEmfWriter.h"

#include "foundation/util/CCheckedFile.h"
#include "output/report/EmfRecords.h"
#include "output/report/HatchLines.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

// One record under construction: little-endian fields appended in order,
// padded to whole 32-bit words, its size patched in when sealed. Each field
// goes in with one append, and the sealed record goes into the picture with
// one more.
class CEmfWriter::Record {
public:
    // The zero holds the place of the record size, which Seal writes at byte 4 once the length is
    // known.
    explicit Record(std::uint32_t type) {
        m_bytes.reserve(64);
        U32(type);
        U32(0);
    }
    Record& U32(std::uint32_t v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        m_bytes.append(bytes, 4);
        return *this;
    }
    Record& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    Record& U16(std::uint16_t v) {
        char bytes[2];
        qToLittleEndian(v, bytes);
        m_bytes.append(bytes, 2);
        return *this;
    }
    Record& U8(std::uint8_t v) {
        m_bytes.append(static_cast<char>(v));
        return *this;
    }
    Record& F32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return U32(bits);
    }
    Record& Rect(const CDcRect& r) { return I32(r.left).I32(r.top).I32(r.right).I32(r.bottom); }
    // Adds zero bytes up to the next multiple of four: 10 bytes become 12, and 12 stay 12.
    Record& Pad() {
        if (m_bytes.size() % 4 != 0)
            m_bytes.append(4 - m_bytes.size() % 4, '\0');
        return *this;
    }
    qsizetype Size() const { return m_bytes.size(); }
    // Pads first so that the stored size includes the padding. The returned reference is valid
    // only while the record exists.
    const QByteArray& Seal() {
        Pad();
        qToLittleEndian(static_cast<std::uint32_t>(m_bytes.size()), m_bytes.data() + 4);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

namespace {

// Right and bottom below left and top mark an empty rectangle. It must not go into Union, which
// would take its corners for real points; the has-bounds flags prevent that.
constexpr CDcRect kNoBounds{0, 0, -1, -1};

// The limit leaves room for the frame: two clamped coordinates differ by at most 200,000,000, and
// ten times that, 2,000,000,000, still fits in a signed 32-bit integer.
int ClampToDevice(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, -CEmfWriter::kMaxDeviceCoordinate, CEmfWriter::kMaxDeviceCoordinate));
}

CDcRect Union(const CDcRect& a, const CDcRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

CEmfWriter::CEmfWriter(const QString& description) : m_description(description) {
    // Reserves the header's room, sized by the description. Finish writes a header of the same
    // length over it, so m_description must not change in between.
    m_records = QByteArray(emf::kHeaderSize + DescriptionBytes(DescriptionText()).size(), '\0');
    m_handlesInUse.push_back(true);
    Append(Record(emf::kSetPolyFillMode).U32(emf::kAlternate));
    Append(Record(emf::kSetTextAlign).U32(0)); // top left, current position not moved
    Append(Record(emf::kSetTextColor).U32(0));
}

CEmfWriter::~CEmfWriter() = default;

void CEmfWriter::SetFont(const QString& faceName, int height) {
    // The font record has 32 characters for the face name, and the last must stay zero as
    // terminator.
    m_faceName = faceName.left(31);
    m_fontHeight = std::max(1, height);
    // The font record itself is made by EnsureFont when text is next drawn, so a font that is set
    // but never used leaves no record.
    m_fontDirty = true;
    m_metrics.reset();
}

// Works in long long so that the subtraction cannot overflow before the clamp. With the origin at
// (100, 2000), the point (150, 1900) becomes (50, 100).
CEmfWriter::Point CEmfWriter::ToDevice(long long x, long long y) const {
    return {ClampToDevice(x - m_windowOrg.x), ClampToDevice(m_windowOrg.y - y)};
}

void CEmfWriter::Include(Point p) {
    Include(CDcRect{p.x, p.y, p.x, p.y});
}

// Extends the picture's bounds and, between BeginPath and EndPath, those of the path too. The
// first rectangle replaces the old value instead of being joined to it.
void CEmfWriter::Include(const CDcRect& r) {
    if (m_inPath) {
        m_pathBounds = m_pathHasPoints ? Union(m_pathBounds, r) : r;
        m_pathHasPoints = true;
    }
    m_bounds = m_hasBounds ? Union(m_bounds, r) : r;
    m_hasBounds = true;
}

// The count kept here leaves out the header and the end-of-file record, which Finish adds.
void CEmfWriter::Append(Record& record) {
    m_records.append(record.Seal());
    ++m_recordCount;
}

// Takes a bare temporary such as Record(emf::kBeginPath). A chained one arrives at the other
// overload, because the field methods return an lvalue reference.
void CEmfWriter::Append(Record&& record) {
    Append(record);
}

// Writes the waiting line points as one record and moves the current position to the last of them.
// Any call that writes a record or changes state the lines depend on must come here first, or the
// lines would be drawn late, with the wrong pen or in the wrong path.
void CEmfWriter::FlushPolyline() {
    if (m_polyline.empty())
        return;
    // The first line starts at the current position, which is not among the buffered points but
    // belongs to the bounds.
    CDcRect bounds{m_current.x, m_current.y, m_current.x, m_current.y};
    for (const Point& p : m_polyline)
        bounds = Union(bounds, CDcRect{p.x, p.y, p.x, p.y});
    Record r(emf::kPolylineTo);
    r.Rect(bounds).U32(static_cast<std::uint32_t>(m_polyline.size()));
    for (const Point& p : m_polyline)
        r.I32(p.x).I32(p.y);
    Append(r);
    Include(bounds);
    m_current = m_polyline.back();
    m_polyline.clear();
}

void CEmfWriter::WriteMoveTo(Point p) {
    Append(Record(emf::kMoveToEx).I32(p.x).I32(p.y));
    m_current = p;
}

void CEmfWriter::MoveTo(int x, int y) {
    FlushPolyline();
    const Point p = ToDevice(x, y);
    WriteMoveTo(p);
    // Outside a path a move draws nothing, so it must not enlarge the picture.
    if (m_inPath)
        Include(p);
}

// Only buffers the point, already in device units; bounds and current position follow at the
// flush.
void CEmfWriter::LineTo(int x, int y) {
    m_polyline.push_back(ToDevice(x, y));
}

void CEmfWriter::Circle(int cx, int cy, int radius) {
    if (radius <= 0)
        return;
    FlushPolyline();
    // The wider type keeps centre plus or minus radius from overflowing.
    const long long r = radius;
    const Point a = ToDevice(cx - r, cy - r);
    const Point b = ToDevice(cx + r, cy + r);
    // Turning y upside down swaps top and bottom: centre (0, 0) with radius 50 gives the corners
    // (-50, 50) and (50, -50), normalized to (-50, -50, 50, 50).
    const CDcRect box = CDcRect{a.x, a.y, b.x, b.y}.Normalized();
    Append(Record(emf::kEllipse).Rect(box));
    Include(box);
}

void CEmfWriter::BeginPath() {
    FlushPolyline();
    Append(Record(emf::kBeginPath));
    m_inPath = true;
    m_pathHasPoints = false;
    m_pathBounds = kNoBounds;
}

void CEmfWriter::EndPath() {
    // Flushed while m_inPath is still set, so the last lines count towards the path's bounds.
    FlushPolyline();
    Append(Record(emf::kEndPath));
    m_inPath = false;
}

// Stays valid after EndPath, until the next BeginPath, because the stroke and fill records are
// written after the path is closed.
CDcRect CEmfWriter::PathBounds() const {
    return m_pathHasPoints ? m_pathBounds : kNoBounds;
}

void CEmfWriter::WriteBoundedRecord(std::uint32_t type, const CDcRect& bounds) {
    Append(Record(type).Rect(bounds));
}

// The bounds need no Include here, as the points were included while the path was built.
void CEmfWriter::StrokePath() {
    FlushPolyline();
    WriteBoundedRecord(emf::kStrokePath, PathBounds());
}

void CEmfWriter::StrokeAndFillPath() {
    FlushPolyline();
    WriteBoundedRecord(emf::kStrokeAndFillPath, PathBounds());
}

// Takes the lowest free index from 1 upwards and extends the table only when none is free.
// m_maxHandle never falls, since the header must state the size of the table at its fullest.
std::uint32_t CEmfWriter::AllocateHandle() {
    for (std::size_t i = 1; i < m_handlesInUse.size(); ++i) {
        if (!m_handlesInUse[i]) {
            m_handlesInUse[i] = true;
            return static_cast<std::uint32_t>(i);
        }
    }
    m_handlesInUse.push_back(true);
    m_maxHandle = static_cast<std::uint32_t>(m_handlesInUse.size() - 1);
    return m_maxHandle;
}

void CEmfWriter::FreeHandle(std::uint32_t handle) {
    if (handle > 0 && handle < m_handlesInUse.size())
        m_handlesInUse[handle] = false;
}

std::uint32_t CEmfWriter::CreatePen(const CDcPen& pen) {
    const std::uint32_t handle = AllocateHandle();
    const std::uint32_t style = pen.style == CDcPen::kNull ? emf::kPenNull : emf::kPenSolid;
    Append(Record(emf::kCreatePen).U32(handle).U32(style).I32(std::max(0, pen.width)).I32(0).U32(pen.colour));
    return handle;
}

// A hatched brush with an invalid hatch becomes a solid one in the same colour.
std::uint32_t CEmfWriter::CreateBrush(const CDcBrush& brush) {
    const std::uint32_t handle = AllocateHandle();
    std::uint32_t style = emf::kBrushSolid;
    std::uint32_t hatch = 0;
    if (brush.style == CDcBrush::kNull) {
        style = emf::kBrushNull;
    } else if (brush.style == CDcBrush::kHatched && IsValidHatch(brush.hatch)) {
        style = emf::kBrushHatched;
        hatch = static_cast<std::uint32_t>(brush.hatch);
    }
    Append(Record(emf::kCreateBrushIndirect).U32(handle).U32(style).U32(brush.colour).U32(hatch));
    return handle;
}

void CEmfWriter::SelectHandle(std::uint32_t handle) {
    Append(Record(emf::kSelectObject).U32(handle));
}

// Handle 0 stands for "none made" in the pen, brush and font members, and stock objects are not
// ours to delete; both are ignored.
void CEmfWriter::DeleteHandle(std::uint32_t handle) {
    if (handle == 0 || (handle & emf::kStockObject) != 0)
        return;
    Append(Record(emf::kDeleteObject).U32(handle));
    FreeHandle(handle);
}

CDcPen CEmfWriter::SelectPen(const CDcPen& pen) {
    const CDcPen old = m_pen;
    if (pen == m_pen)
        return old;
    // The buffered lines still belong to the old pen.
    FlushPolyline();
    // Back to the default pen: the stock black pen, nothing new to make.
    const std::uint32_t handle = pen == CDcPen() ? 0 : CreatePen(pen);
    // The new pen is selected before the old one is deleted, so no selected object is ever
    // deleted. The two therefore need different handles for a moment: changing pens repeatedly may
    // alternate between 1 and 2.
    SelectHandle(handle == 0 ? emf::kBlackPen : handle);
    DeleteHandle(m_penHandle);
    m_penHandle = handle;
    m_pen = pen;
    return old;
}

CDcBrush CEmfWriter::SelectBrush(const CDcBrush& brush) {
    const CDcBrush old = m_brush;
    if (brush == m_brush)
        return old;
    FlushPolyline();
    const std::uint32_t handle = brush == CDcBrush() ? 0 : CreateBrush(brush);
    SelectHandle(handle == 0 ? emf::kWhiteBrush : handle);
    DeleteHandle(m_brushHandle);
    m_brushHandle = handle;
    m_brush = brush;
    return old;
}

// Fills the area between two rectangles with a brush of its own, leaving the selected brush as it
// was. Hatched bands take the route through WriteHatchLines.
void CEmfWriter::FillRectBand(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) {
    FlushPolyline();
    const CDcRect o = LogicalToDevice(outer).Normalized();
    const CDcRect i = LogicalToDevice(inner).Normalized();
    if (brush.style == CDcBrush::kHatched) {
        WriteHatchLines(o, i, brush);
        return;
    }
    const Point resume = m_current;
    const std::uint32_t handle = CreateBrush(brush);
    SelectHandle(handle);
    Append(Record(emf::kBeginPath));
    // Both rectangles become closed figures of one path, and the alternate fill mode set in the
    // constructor leaves the inner one empty. Three points are enough, as closing the figure draws
    // the fourth side.
    for (const CDcRect& r : {o, i}) {
        Append(Record(emf::kMoveToEx).I32(r.left).I32(r.top));
        Append(Record(emf::kPolylineTo)
                   .Rect(r)
                   .U32(3)
                   .I32(r.right)
                   .I32(r.top)
                   .I32(r.right)
                   .I32(r.bottom)
                   .I32(r.left)
                   .I32(r.bottom));
        Append(Record(emf::kCloseFigure));
    }
    Append(Record(emf::kEndPath));
    WriteBoundedRecord(emf::kFillPath, o);
    Include(o);
    // Puts the caller's brush back before the temporary one is deleted.
    SelectHandle(m_brushHandle == 0 ? emf::kWhiteBrush : m_brushHandle);
    DeleteHandle(handle);
    // Filling leaves the current position where the caller had it.
    WriteMoveTo(resume);
}

// Hatches go out as lines in a pen of the hatch colour rather than as a
// hatched brush: some readers fill hatched brushes solid, lines look the same
// everywhere.
void CEmfWriter::WriteHatchLines(const CDcRect& outer, const CDcRect& inner, const CDcBrush& brush) {
    const std::vector<CHatchSegment> lines = HatchBandSegments(outer, inner, brush.hatch, kHatchSpacing);
    if (lines.empty())
        return;
    CDcPen pen;
    pen.colour = brush.colour;
    const std::uint32_t handle = CreatePen(pen);
    SelectHandle(handle);
    Record r(emf::kPolyPolyline);
    r.Rect(outer)
        .U32(static_cast<std::uint32_t>(lines.size()))
        .U32(static_cast<std::uint32_t>(2 * lines.size()));
    // The record lists the point count of every line first, two each, and then all the points: 3
    // lines give 3 counts and 6 points.
    for (std::size_t k = 0; k < lines.size(); ++k)
        r.U32(2);
    for (const CHatchSegment& l : lines)
        r.I32(l.from.x).I32(l.from.y).I32(l.to.x).I32(l.to.y);
    Append(r);
    Include(outer);
    SelectHandle(m_penHandle == 0 ? emf::kBlackPen : m_penHandle);
    DeleteHandle(handle);
}

// Makes and selects the font only if it has changed since the last text. The new handle is
// selected before the old one is deleted, as with pens.
void CEmfWriter::EnsureFont() {
    if (!m_fontDirty)
        return;
    const std::uint32_t handle = AllocateHandle();
    Record r(emf::kExtCreateFontIndirectW);
    r.U32(handle);
    r.I32(-m_fontHeight).I32(0).I32(0).I32(0).I32(400); // height (em), width, escapement, orientation, weight
    r.U8(0).U8(0).U8(0).U8(1);    // italic, underline, strike-out, default character set
    r.U8(0).U8(0).U8(0).U8(0x22); // precisions, quality, variable pitch swiss family
    // Writes all 32 places, with zeros after the name, because the field has a fixed length.
    for (int i = 0; i < 32; ++i)
        r.U16(i < m_faceName.size() ? m_faceName.at(i).unicode() : 0);
    Append(r);
    SelectHandle(handle);
    DeleteHandle(m_fontHandle);
    m_fontHandle = handle;
    m_fontDirty = false;
}

std::vector<int> CEmfWriter::CharAdvances(const QString& text) const {
    std::vector<int> advances;
    advances.reserve(static_cast<std::size_t>(text.size()));
    if (QGuiApplication::instance() == nullptr) {
        // Without a font database: the average width of a sans-serif letter.
        for (qsizetype i = 0; i < text.size(); ++i)
            advances.push_back(static_cast<int>(std::lround(m_fontHeight * 0.55)));
        return advances;
    }
    // Kept between calls and dropped by SetFont, so measuring many texts in one font builds the
    // metrics once.
    if (!m_metrics) {
        QFont font(m_faceName);
        font.setPixelSize(m_fontHeight);
        m_metrics = std::make_unique<QFontMetricsF>(font);
    }
    // One advance per UTF-16 unit, since the text record needs exactly as many spacings as
    // characters.
    for (qsizetype i = 0; i < text.size(); ++i)
        advances.push_back(static_cast<int>(std::lround(m_metrics->horizontalAdvance(text.at(i)))));
    return advances;
}

// Adds up the same advances that TextOut writes into its record, so the measured width agrees with
// the spacing there. The sum is capped at the largest int.
CDcSize CEmfWriter::GetTextExtent(const QString& text) {
    long long width = 0;
    for (int a : CharAdvances(text))
        width += a;
    return {static_cast<int>(std::min<long long>(width, std::numeric_limits<int>::max())), m_fontHeight};
}

void CEmfWriter::TextOut(int x, int y, const QString& text) {
    FlushPolyline();
    if (text.isEmpty())
        return;
    EnsureFont();
    const Point p = ToDevice(x, y);
    const std::vector<int> advances = CharAdvances(text);
    const CDcSize extent = GetTextExtent(text);
    // Edges are included, hence the minus one: text 40 units wide starting at 100 ends at 139. The
    // maximum with 0 keeps a text of no width from ending before its start.
    const CDcRect bounds{p.x, p.y, ClampToDevice(p.x + std::max(0LL, extent.cx - 1LL)),
                         ClampToDevice(p.y + std::max(0LL, extent.cy - 1LL))};
    const auto count = static_cast<std::uint32_t>(text.size());
    // Length of the fixed fields before the characters, counted from the start of the record;
    // adding or removing a field below changes it.
    const std::uint32_t stringOffset = 76;
    // The spacings start on a 32-bit boundary after the characters: 5 characters take 10 bytes,
    // rounded up to 12, so the offset is 88.
    const std::uint32_t dxOffset = stringOffset + ((count * 2 + 3) / 4) * 4;

    Record r(emf::kExtTextOutW);
    r.Rect(bounds).U32(emf::kGraphicsModeCompatible);
    r.F32(static_cast<float>(kUnitsPerMm)).F32(static_cast<float>(kUnitsPerMm)); // page units to 0.01 mm
    r.I32(p.x).I32(p.y).U32(count).U32(stringOffset).U32(0).Rect(CDcRect{0, 0, -1, -1}).U32(dxOffset);
    for (QChar c : text)
        r.U16(c.unicode());
    // Inserts the gap that dxOffset has allowed for; without it an odd number of characters would
    // shift the spacings by two bytes.
    r.Pad();
    for (int a : advances)
        r.I32(a);
    Append(r);
    Include(bounds);
}

void CEmfWriter::SetTransparentBackground(bool transparent) {
    FlushPolyline();
    Append(Record(emf::kSetBkMode).U32(transparent ? emf::kTransparent : emf::kOpaque));
}

void CEmfWriter::SetWindowExt(int, int) {}

void CEmfWriter::SetWindowOrg(int x, int y) {
    // Points already buffered were converted with the old origin and keep it.
    FlushPolyline();
    m_windowOrg = {x, y};
}

// The result is not normalized: as y is turned, top can be greater than bottom, so callers here
// that need ordered edges normalize it themselves.
CDcRect CEmfWriter::LogicalToDevice(const CDcRect& r) const {
    const Point a = ToDevice(r.left, r.top);
    const Point b = ToDevice(r.right, r.bottom);
    return {a.x, a.y, b.x, b.y};
}

// The header record: its fixed part, then the description.
QByteArray CEmfWriter::DescriptionBytes(const QString& text) {
    QByteArray description;
    description.reserve(2 * text.size() + 4);
    for (QChar c : text) {
        char unit[2];
        qToLittleEndian(c.unicode(), unit);
        description.append(unit, 2);
    }
    // Keeps the header a whole number of 32-bit words, so the first record after it is aligned.
    if (description.size() % 4 != 0)
        description.append(4 - description.size() % 4, '\0');
    return description;
}

// Two strings, each ended by a zero, with one more zero to end the list. These zeros count towards
// the length given in the header.
QString CEmfWriter::DescriptionText() const {
    return QStringLiteral("Anulex") + QChar(0) + m_description + QChar(0) + QChar(0);
}

// The header goes into the room left for it at the front, so the picture is
// never copied as a whole.
QByteArray CEmfWriter::Finish() {
    FlushPolyline();
    const CDcRect bounds = m_hasBounds ? m_bounds : kNoBounds;
    // The frame is the bounds in 0.01 mm: each device unit is 0.1 mm.
    const int toFrame = 100 / kUnitsPerMm;
    const CDcRect frame = m_hasBounds ? CDcRect{bounds.left * toFrame, bounds.top * toFrame,
                                                bounds.right * toFrame, bounds.bottom * toFrame}
                                      : CDcRect{0, 0, 0, 0};

    Record eof(emf::kEof);
    eof.U32(0).U32(16).U32(20); // no palette; its offset; this record's size
    // Appended directly and not through Append, so the record count does not include it.
    m_records.append(eof.Seal());

    const QString text = DescriptionText();
    const QByteArray description = DescriptionBytes(text);
    const auto headerSize = static_cast<std::uint32_t>(emf::kHeaderSize + description.size());
    // Taken after the end-of-file record is added; the header's room is part of the array from the
    // start, so this is the size of the whole file.
    const auto total = static_cast<std::uint32_t>(m_records.size());
    Record header(emf::kHeader);
    header.Rect(bounds).Rect(frame).U32(emf::kSignature).U32(emf::kVersion);
    // The 2 stands for the header and the end-of-file record. The handle count is the highest
    // index plus one, because index 0 is counted too.
    header.U32(total).U32(m_recordCount + 2).U16(static_cast<std::uint16_t>(m_maxHandle + 1)).U16(0);
    // The description's length is in characters, without padding, while its offset is in bytes.
    // The text is copied right behind the fixed fields, so kHeaderSize must equal their total
    // length.
    header.U32(static_cast<std::uint32_t>(text.size())).U32(emf::kHeaderSize).U32(0);
    header.I32(kDeviceWidthMm * kUnitsPerMm).I32(kDeviceHeightMm * kUnitsPerMm);
    header.I32(kDeviceWidthMm).I32(kDeviceHeightMm);
    header.U32(0).U32(0).U32(0); // no pixel format, no OpenGL
    header.U32(kDeviceWidthMm * 1000).U32(kDeviceHeightMm * 1000);
    const QByteArray& fixed = header.Seal();
    char* out = m_records.data();
    std::memcpy(out, fixed.constData(), static_cast<std::size_t>(fixed.size()));
    // The size field covers the description too.
    qToLittleEndian(headerSize, out + 4);
    std::memcpy(out + fixed.size(), description.constData(), static_cast<std::size_t>(description.size()));
    // Moves the bytes out and leaves m_records empty, without room for another header.
    return std::exchange(m_records, QByteArray());
}

bool CEmfWriter::SaveTo(const QString& path, CWriteResult* result) {
    // Finish gives the bytes away whether or not the write succeeds, so a failed save cannot be
    // repeated with the same object.
    const CWriteResult written = WriteWholeFile(path, Finish());
    if (result != nullptr)
        *result = written;
    return written.Ok();
}
