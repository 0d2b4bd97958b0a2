/*
 * Turns a drawing into the text of an R12 DXF file and saves it whole. CreateDrawing starts the
 * run by setting up the DXF kit, the entity buffer and the default names; layers and entities
 * added before it have no effect. Entities become text at once in their own buffer, while layers
 * and header sizes are only noted. BuildText then puts header, tables and an empty block section
 * before the buffered entities. WriteDxfDrawing feeds a whole drawing through a writer on which
 * CreateDrawing has already succeeded.
 */
#include "output/dxf/CDxfWriter.h"

#include "foundation/numeric/Angles.h"
#include "foundation/util/CCheckedFile.h"
#include "output/dxf/CDxfBufferWriter.h"
#include "output/dxf/CDxfDrawing.h"
#include "output/dxf/DxfText.h"

#include <algorithm>
#include <cmath>
#include <dxflib/dl_dxf.h>

namespace {

constexpr DL_Codes::version kRelease = DL_VERSION_R12;
constexpr int kByLayer = 256;
constexpr int kDefaultLayerColour = 7;
const std::string kDefaultLayer = "0";
const std::string kDefaultLinetype = "CONTINUOUS";
const std::string kDefaultStyle = "STANDARD";

// Days and the fraction of the day since midnight, as DXF header dates are.
double JulianDate(const QDateTime& when) {
    return static_cast<double>(when.date().toJulianDay()) + when.time().msecsSinceStartOfDay() / 86400000.0;
}

// Turns the point a quarter counterclockwise about the origin when asked, and only then shifts it,
// so the shift itself is not turned. With a 5, b 2, c 10 and turn, (10, 0) becomes (0, 10) and
// lands at (15, 12).
CDxfPoint Place(const CDxfPoint& p, double a, double b, double c, bool turn) {
    const CDxfPoint q = turn ? CDxfPoint{-p.y, p.x} : p;
    return {q.x + a + c, q.y + b};
}

CDxfSegment PlaceSegment(const CDxfSegment& s, double a, double b, double c, bool turn) {
    if (s.IsLine())
        return CDxfSegment::Line(Place(s.GetStartPoint(), a, b, c, turn),
                                 Place(s.GetEndPoint(), a, b, c, turn));
    // The start angle gains the same 90 degrees as the centre, while radius and sweep do not
    // change under a turn or a shift.
    return CDxfSegment::Arc(Place(s.GetCentre(), a, b, c, turn), s.GetRadius(),
                            s.GetStartAngle() + (turn ? 90.0 : 0.0), s.GetSweep());
}

// An angle in degrees brought into 0 to below 360 for the file.
double FileAngle(double radians) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the 360 added to give 270,
    // while 450 gives 90 directly.
    double degrees = std::fmod(RadToDeg(radians), 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees;
}

} // namespace

CDxfWriter::CDxfWriter() = default;
CDxfWriter::~CDxfWriter() = default;

bool CDxfWriter::CreateDrawing() {
    m_dxf = std::make_unique<DL_Dxf>();
    // The kit takes its release from out(); an empty name opens no file.
    m_dxf->out("", kRelease);
    if (m_dxf->getVersion() != kRelease) {
        m_dxf.reset();
        m_entities.reset();
        m_error = QStringLiteral("the DXF kit cannot write release R12");
        return false;
    }
    m_entities = std::make_unique<CDxfBufferWriter>(kRelease);
    // The default of each kind goes in first, because FindName falls back on the first record of a
    // kind. Replacing both lists also drops the layers of an earlier drawing.
    m_names = {{NameKind::Linetype, kDefaultLinetype},
               {NameKind::Style, kDefaultStyle},
               {NameKind::Layer, kDefaultLayer}};
    m_layers = {{kDefaultLayer, kDefaultLayerColour, kDefaultLinetype}};
    m_error.clear();
    return true;
}

// The box gets a margin of 10 on each side, and the sizes follow its larger side at one hundredth,
// at least 1. A 3000 by 1500 box at the origin gives -10, -10 to 3010, 1510, size 30 and default
// text size 15; an empty one gives -10 to 10 both ways, size 1 and text size 0.5.
void CDxfWriter::SetHeaderExtents(const CDxfExtent& extent) {
    const double xmin = extent.IsEmpty() ? 0.0 : extent.GetXMin();
    const double xmax = extent.IsEmpty() ? 0.0 : extent.GetXMax();
    const double ymin = extent.IsEmpty() ? 0.0 : extent.GetYMin();
    const double ymax = extent.IsEmpty() ? 0.0 : extent.GetYMax();
    m_extMin[0] = xmin - 10.0;
    m_extMin[1] = ymin - 10.0;
    m_extMax[0] = xmax + 10.0;
    m_extMax[1] = ymax + 10.0;
    const double larger = std::max(xmax - xmin, ymax - ymin);
    m_size = 0.01 * larger < 1.0 ? 1.0 : 0.01 * larger;
    m_defaultSize = m_size / 2.0;
}

// An unknown name gives the first record of its kind, so an entity on an unknown layer ends up on
// "0". The result is empty only when the kind has no record at all.
std::string CDxfWriter::FindName(NameKind kind, const std::string& name) const {
    const CNameRecord* first = nullptr;
    for (const CNameRecord& r : m_names) {
        if (r.kind != kind)
            continue;
        if (r.name == name)
            return r.name;
        if (!first)
            first = &r;
    }
    return first ? first->name : std::string();
}

bool CDxfWriter::HasName(NameKind kind, const std::string& name) const {
    return std::any_of(m_names.begin(), m_names.end(),
                       [&](const CNameRecord& r) { return r.kind == kind && r.name == name; });
}

void CDxfWriter::AddLayer(const QString& name, int colour) {
    const std::string layer = ToDxfText(name, 255);
    // The name is tested after conversion, so two names that turn into the same file text give one
    // record, with the colour of the first.
    if (!HasDrawing() || layer.empty() || HasName(NameKind::Layer, layer))
        return;
    // A layer's own colour must be a real colour index (1 to 255).
    if (colour < 1 || colour > 255)
        colour = kDefaultLayerColour;
    m_layers.push_back({layer, colour, FindName(NameKind::Linetype, std::string())});
    m_names.push_back({NameKind::Layer, layer});
}

// A colour outside 1 to 255 becomes 256, by layer, and an empty linetype likewise follows the
// layer. The layer name is resolved now, not when the file is built.
DL_Attributes CDxfWriter::EntityAttributes(const CEntAttributes& a) const {
    const std::string layer = FindName(NameKind::Layer, ToDxfText(a.layer, 255));
    const int colour = (a.colour >= 1 && a.colour <= 255) ? a.colour : kByLayer;
    const std::string linetype = a.linetype.isEmpty()
                                     ? std::string("BYLAYER")
                                     : FindName(NameKind::Linetype, ToDxfText(a.linetype, 255));
    return DL_Attributes(layer, colour, 0, linetype, a.linetypeScale);
}

DL_Attributes CDxfWriter::LayerAttributes(const QString& layer) const {
    CEntAttributes a;
    a.layer = layer;
    return EntityAttributes(a);
}

void CDxfWriter::WriteLine(const CDxfPoint& start, const CDxfPoint& end, const CEntAttributes& attributes) {
    if (!HasDrawing())
        return;
    m_dxf->writeLine(*m_entities, DL_LineData(start.x, start.y, 0.0, end.x, end.y, 0.0),
                     EntityAttributes(attributes));
}

void CDxfWriter::WriteCircle(const CDxfPoint& centre, double radius, const CEntAttributes& attributes) {
    if (!HasDrawing())
        return;
    m_dxf->writeCircle(*m_entities, DL_CircleData(centre.x, centre.y, 0.0, radius),
                       EntityAttributes(attributes));
}

void CDxfWriter::WriteArc(const CDxfPoint& centre, double radius, double startAngle, double endAngle,
                          const CEntAttributes& attributes) {
    if (!HasDrawing())
        return;
    m_dxf->writeArc(*m_entities,
                    DL_ArcData(centre.x, centre.y, 0.0, radius, FileAngle(startAngle), FileAngle(endAngle)),
                    EntityAttributes(attributes));
}

void CDxfWriter::WriteSegment(const CDxfSegment& s, const DL_Attributes& attributes) {
    if (s.IsLine()) {
        const CDxfPoint p = s.GetStartPoint();
        const CDxfPoint q = s.GetEndPoint();
        m_dxf->writeLine(*m_entities, DL_LineData(p.x, p.y, 0.0, q.x, q.y, 0.0), attributes);
    } else if (s.IsFullCircle()) {
        m_dxf->writeCircle(*m_entities, DL_CircleData(s.GetCentre().x, s.GetCentre().y, 0.0, s.GetRadius()),
                           attributes);
    } else {
        double start = s.GetStartAngle();
        double end = start + s.GetSweep();
        // A DXF arc runs counterclockwise from start to end, so a clockwise one is written from
        // its far end: start 90 with sweep -90 ends at 0 and is written as 0 to 90.
        if (s.GetSweep() < 0.0)
            std::swap(start, end);
        m_dxf->writeArc(*m_entities,
                        DL_ArcData(s.GetCentre().x, s.GetCentre().y, 0.0, s.GetRadius(),
                                   FileAngle(DegToRad(start)), FileAngle(DegToRad(end))),
                        attributes);
    }
}

void CDxfWriter::WritePolyline(const CDxfPolyline& polyline, double a, double b, double c, bool turn,
                               const CEntAttributes& attributes) {
    if (!HasDrawing() || polyline.GetSegments().empty())
        return;
    const DL_Attributes att = EntityAttributes(attributes);
    if (polyline.GetSegments().size() == 1) {
        WriteSegment(PlaceSegment(polyline.GetSegments().front(), a, b, c, turn), att);
        return;
    }
    WritePolylineVertices(polyline, a, b, c, turn, att);
}

// Each vertex holds the start of a segment and the bulge towards the next vertex, so the run
// relies on each segment starting where the one before it ends.
void CDxfWriter::WritePolylineVertices(const CDxfPolyline& polyline, double a, double b, double c, bool turn,
                                       const DL_Attributes& attributes) {
    std::vector<CDxfSegment> placed;
    std::vector<CDxfSegment> circles;
    for (const CDxfSegment& s : polyline.GetSegments())
        (s.IsFullCircle() ? circles : placed).push_back(PlaceSegment(s, a, b, c, turn));

    if (!placed.empty()) {
        const bool closed = polyline.IsClosed();
        // Two segments need two vertices when closed, as the flag joins the last to the first, and
        // three when open.
        const int count = static_cast<int>(placed.size()) + (closed ? 0 : 1);
        m_dxf->writePolyline(*m_entities, DL_PolylineData(count, 0, 0, closed ? 1 : 0), attributes);
        for (const CDxfSegment& s : placed) {
            const CDxfPoint p = s.GetStartPoint();
            // The bulge is the tangent of a quarter of the sweep, its sign giving the direction:
            // 90 degrees gives about 0.414, 180 gives 1 and -90 gives about -0.414. At 360 the
            // tangent has no finite value, which is why full circles are kept apart.
            const double bulge = s.IsLine() ? 0.0 : std::tan(DegToRad(s.GetSweep()) / 4.0);
            m_dxf->writeVertex(*m_entities, DL_VertexData(p.x, p.y, 0.0, bulge));
        }
        if (!closed) {
            const CDxfPoint p = placed.back().GetEndPoint();
            m_dxf->writeVertex(*m_entities, DL_VertexData(p.x, p.y, 0.0, 0.0));
        }
        m_dxf->writePolylineEnd(*m_entities);
    }
    // A full circle has no place in a vertex sequence: it follows as a circle.
    for (const CDxfSegment& s : circles)
        WriteSegment(s, attributes);
}

void CDxfWriter::WriteText(const CDxfPoint& position, const QString& layer, const QString& text,
                           double height, double angle, const QString& style, double widthFactor) {
    if (!HasDrawing())
        return;
    const std::string styleName = FindName(NameKind::Style, ToDxfText(style, 255));
    // The kit takes the angle in radians, while `angle` is in degrees.
    m_dxf->writeText(*m_entities,
                     DL_TextData(position.x, position.y, 0.0, 0.0, 0.0, 0.0, height, widthFactor, 0, 0, 0,
                                 ToDxfText(text), styleName, DegToRad(angle)),
                     LayerAttributes(layer));
}

void CDxfWriter::WriteHeader(CDxfBufferWriter& out) const {
    // The kit leaves the header section open, so more variables can follow, each as a group 9 name
    // and then its value; sectionEnd below closes it.
    m_dxf->writeHeader(out);
    out.dxfString(9, "$DWGCODEPAGE");
    out.dxfString(3, "ANSI_1252");
    out.dxfString(9, "$EXTMIN");
    out.coord(10, m_extMin[0], m_extMin[1], 0.0);
    out.dxfString(9, "$EXTMAX");
    out.coord(10, m_extMax[0], m_extMax[1], 0.0);
    out.dxfString(9, "$TEXTSIZE");
    out.dxfReal(40, m_defaultSize);
    out.dxfString(9, "$DIMSCALE");
    out.dxfReal(40, m_size);
    const QDateTime when = m_timestamp.isValid() ? m_timestamp : QDateTime::currentDateTime();
    out.dxfString(9, "$TDCREATE");
    out.dxfReal(40, JulianDate(when));
    out.dxfString(9, "$TDUPDATE");
    out.dxfReal(40, JulianDate(when));
    out.sectionEnd();
}

// Each counted table states its number of records before them, so a record added here needs its
// count raised too; the layer count follows m_layers, which holds "0" from the start.
void CDxfWriter::WriteTables(CDxfBufferWriter& out) const {
    out.sectionTables();
    m_dxf->writeVPort(out);

    out.tableLinetypes(1);
    m_dxf->writeLinetype(out, DL_LinetypeData(kDefaultLinetype, "Solid line", 0, 0, 0.0));
    out.tableEnd();

    out.tableLayers(static_cast<int>(m_layers.size()));
    for (const CLayerRecord& layer : m_layers)
        m_dxf->writeLayer(out, DL_LayerData(layer.name, 0),
                          DL_Attributes(std::string(), layer.colour, 0, layer.linetype, 1.0));
    out.tableEnd();

    out.tableStyle(1);
    m_dxf->writeStyle(out, DL_StyleData(kDefaultStyle, 0, 0.0, 1.0, 0.0, 0, m_defaultSize, "txt", ""));
    out.tableEnd();

    m_dxf->writeView(out);
    m_dxf->writeUcs(out);
    out.tableAppid(1);
    m_dxf->writeAppid(out, "ACAD");
    out.tableEnd();
    m_dxf->writeDimStyle(out, 1.0, 1.0, 1.0, 1.0, 1.0);
    out.sectionEnd();
}

std::string CDxfWriter::GetDxfText() const {
    bool allFinite = true;
    return BuildText(allFinite);
}

// The entities wait in their own buffer because the header and the layer table stand before them
// in the file. Nothing is used up, so the text can be built again. Without a drawing `allFinite`
// stays as the caller set it.
std::string CDxfWriter::BuildText(bool& allFinite) const {
    if (!HasDrawing())
        return {};
    CDxfBufferWriter out(kRelease);
    WriteHeader(out);
    WriteTables(out);
    out.sectionBlocks();
    out.sectionEnd();
    out.sectionEntities();
    out.Append(m_entities->GetText());
    out.sectionEnd();
    out.dxfEOF();
    // Append copies the text but not the flag, so both buffers are asked.
    allFinite = !out.HasNonFiniteValue() && !m_entities->HasNonFiniteValue();
    return out.GetText();
}

bool CDxfWriter::SaveFile(const QString& fileName) {
    if (!HasDrawing()) {
        m_error = QStringLiteral("No drawing was made.");
        return false;
    }
    bool allFinite = true;
    const std::string text = BuildText(allFinite);
    // Checked before the file is touched, so a refused drawing leaves an existing file as it was.
    if (!allFinite) {
        m_error = QStringLiteral("The drawing holds a number that is not finite.");
        return false;
    }
    const CWriteResult written = WriteWholeFile(fileName, text.data(), static_cast<qint64>(text.size()));
    m_error = written.reason;
    return written.Ok();
}

bool WriteDxfDrawing(const CDxfDrawing& drawing, const QString& fileName, CDxfWriter& writer) {
    writer.SetHeaderExtents(drawing.GetExtents());
    // Layers go before entities, since an entity whose layer is not yet known would land on "0".
    for (const CLayer& layer : drawing.GetLayers())
        writer.AddLayer(layer.name, layer.colour);
    for (const auto& entity : drawing.GetEntities())
        entity->WriteDxf(writer);
    return writer.SaveFile(fileName);
}
