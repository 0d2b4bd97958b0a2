#pragma once

#include "output/dxf/CEntity.h"

// An entity drawn as an outline that it holds. A kind that can build its
// outline from data of its own does so in CreatePolyLine; the outline is then
// made on first use and made again when the box is updated.
class CPlineRepEnt : public CEntity {
public:
    CPlineRepEnt();
    explicit CPlineRepEnt(std::unique_ptr<CDxfPolyline> polyline);
    ~CPlineRepEnt() override;

    // Builds the outline anew when the kind can, then the box.
    void UpdateBounds() override;
    CDxfPoint GetRefPoint() const override;
    // On the outline; 0 without one.
    int HitTest(const CDxfPoint& p) const override;
    // A closed outline covers what lies inside it, an open one what lies on it.
    int ContainsPoint(const CDxfPoint& p) const override;
    void WriteDxf(CDxfWriter& writer) const override;
    void Mirror(bool inXAxis) override;
    void Move(double dx, double dy) override;
    void Scale(double factor) override;

    // The outline, made first when none is held; null when the kind cannot
    // make one.
    const CDxfPolyline* GetPolyLine();
    // The outline held now, if any.
    const CDxfPolyline* GetPolyLine() const { return m_polyline.get(); }

protected:
    // The copy holds its own copy of the outline.
    CPlineRepEnt(const CPlineRepEnt& other);
    CDxfExtent GetGeometryBox() const override;
    // An outline built from the kind's own data; null when it has none to
    // build from, as here.
    virtual std::unique_ptr<CDxfPolyline> CreatePolyLine() const;

private:
    std::unique_ptr<CDxfPolyline> m_polyline;
};
