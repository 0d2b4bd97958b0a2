#pragma once

#include "output/dxf/CEntity.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class CDxfBufferWriter;
class DL_Attributes;
class DL_Dxf;

// Writes one DXF drawing (release R12, AC1009) through the DXF kit: the
// header, the default tables with the layers added, and the entities handed
// in. Entities go into memory as they come; SaveFile puts the whole file on
// disk through a save file, so a failed save leaves any old file whole.
//
// Layers, linetypes and text styles are looked up by exact name; a name that
// is not known falls back to the first of its kind (layer "0", linetype
// "CONTINUOUS", style "STANDARD"). Entities with the colour number 0 and no
// linetype take both from their layer.
class CDxfWriter {
public:
    CDxfWriter();
    ~CDxfWriter();
    CDxfWriter(const CDxfWriter&) = delete;
    CDxfWriter& operator=(const CDxfWriter&) = delete;

    // An empty drawing with the default tables; drops one made before.
    bool CreateDrawing();
    bool HasDrawing() const { return m_entities != nullptr; }

    // Header extents 10 beyond the drawing's on every side; the header size is
    // 1 % of the larger side (at least 1), the default size half of it.
    void SetHeaderExtents(const CDxfExtent& extent);
    double GetHeaderSize() const { return m_size; }
    double GetDefaultSize() const { return m_defaultSize; }
    // The drawing's creation and update date; the current local time unless set.
    void SetTimestamp(const QDateTime& when) { m_timestamp = when; }

    // Nothing when a layer of that name exists already.
    void AddLayer(const QString& name, int colour);

    void WriteLine(const CDxfPoint& start, const CDxfPoint& end, const CEntAttributes& attributes);
    void WriteCircle(const CDxfPoint& centre, double radius, const CEntAttributes& attributes);
    // Angles in radians, counter-clockwise from start to end.
    void WriteArc(const CDxfPoint& centre, double radius, double startAngle, double endAngle,
                  const CEntAttributes& attributes);
    // Every point turned by 90 degrees about the origin when `turn` is set,
    // then moved by (a + c, b).
    void WritePolyline(const CDxfPolyline& polyline, double a, double b, double c, bool turn,
                       const CEntAttributes& attributes);
    // Angle in degrees.
    void WriteText(const CDxfPoint& position, const QString& layer, const QString& text, double height,
                   double angle, const QString& style, double widthFactor);

    // The whole file as it would be saved; empty without a drawing.
    std::string GetDxfText() const;
    // True when the file was written through the checked writer. Otherwise
    // GetError says why, as one sentence for the user.
    bool SaveFile(const QString& fileName);
    const QString& GetError() const { return m_error; }

private:
    enum class NameKind { Layer = 1, Linetype = 2, Style = 3 };
    struct CNameRecord {
        NameKind kind;
        std::string name;
    };
    struct CLayerRecord {
        std::string name;
        int colour;
        std::string linetype;
    };

    std::string FindName(NameKind kind, const std::string& name) const;
    bool HasName(NameKind kind, const std::string& name) const;
    DL_Attributes EntityAttributes(const CEntAttributes& attributes) const;
    DL_Attributes LayerAttributes(const QString& layer) const;
    void WritePolylineVertices(const CDxfPolyline& polyline, double a, double b, double c, bool turn,
                               const DL_Attributes& attributes);
    void WriteSegment(const CDxfSegment& segment, const DL_Attributes& attributes);
    void WriteHeader(CDxfBufferWriter& out) const;
    void WriteTables(CDxfBufferWriter& out) const;
    std::string BuildText(bool& allFinite) const;

    std::unique_ptr<DL_Dxf> m_dxf;
    std::unique_ptr<CDxfBufferWriter> m_entities;
    std::vector<CNameRecord> m_names;
    std::vector<CLayerRecord> m_layers;
    double m_extMin[2] = {0.0, 0.0};
    double m_extMax[2] = {0.0, 0.0};
    double m_size = 1.0;
    double m_defaultSize = 0.1;
    QDateTime m_timestamp;
    QString m_error;
};

class CDxfDrawing;

// The drawing's extents into the header, its layers in order, every entity
// in order, then the file. False when the file could not be written.
bool WriteDxfDrawing(const CDxfDrawing& drawing, const QString& fileName, CDxfWriter& writer);
