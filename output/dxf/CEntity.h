#pragma once

#include "output/dxf/DxfGeometry.h"

#include <QString>
#include <memory>
#include <vector>

class CDxfWriter;

// A named value an entity carries for whoever reads the drawing.
struct CEntUserAtt {
    QString key;
    QString value;
};

// How an entity is drawn: its layer, linetype and colour. An empty linetype
// and the colour number 0 leave both to the layer.
struct CEntAttributes {
    QString layer;
    QString linetype;
    double linetypeScale = 1.0;
    int colour = 0;
    std::vector<CEntUserAtt> userAttributes;
};

// One element of a DXF drawing. Each entity keeps a box around its geometry
// (at least 2 x 2, centred) that the drawing's extents are made of.
class CEntity {
public:
    enum Type { kLine = 2, kArc = 3, kText = 5, kPolyline = 6 };

    explicit CEntity(int type);
    virtual ~CEntity();

    virtual std::unique_ptr<CEntity> Clone() const = 0;
    // The box again from the geometry (after it moved or was scaled).
    virtual void UpdateBounds();
    virtual CDxfPoint GetRefPoint() const = 0;
    // Whether the point lies on the entity; 1 or 0.
    virtual int HitTest(const CDxfPoint& p) const;
    // Whether the entity covers the point: inside a closed shape, else on it.
    virtual int ContainsPoint(const CDxfPoint& p) const { return HitTest(p); }
    virtual void WriteDxf(CDxfWriter& writer) const = 0;
    // Set: in the x axis (y = -y); clear: in the y axis. The box follows.
    virtual void Mirror(bool inXAxis);
    virtual void Move(double dx, double dy) = 0;
    // About the origin; the box stays until UpdateBounds.
    virtual void Scale(double factor) = 0;

    int GetType() const { return m_type; }
    void SetLayer(const QString& layer) { m_attributes.layer = layer; }
    void AddUserAttribute(const QString& key, const QString& value);
    const CEntAttributes& GetAttributes() const { return m_attributes; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    // From the box corner to corner + (width, height).
    CDxfExtent GetBox() const;

protected:
    // A copy that starts unselected.
    CEntity(const CEntity& other);
    CEntity& operator=(const CEntity&) = delete;

    virtual CDxfExtent GetGeometryBox() const = 0;
    void RecalcBounds();

private:
    QString m_name;
    int m_type = 0;
    CDxfPoint m_boxCorner;
    double m_boxWidth = -1.0;
    double m_boxHeight = -1.0;
    bool m_selected = false;
    CEntAttributes m_attributes;
};
