#pragma once

#include "output/dxf/CEntity.h"

// An entity drawn as an outline that it holds.
class CPlineRepEnt : public CEntity {
public:
    CPlineRepEnt();
    explicit CPlineRepEnt(std::unique_ptr<CDxfPolyline> polyline);
    ~CPlineRepEnt() override;

    CDxfPoint GetRefPoint() const override;
    void WriteDxf(CDxfWriter& writer) const override;
    void Move(double dx, double dy) override;
    void Scale(double factor) override;

    // Null when the entity holds no outline.
    const CDxfPolyline* GetPolyLine() const { return m_polyline.get(); }

protected:
    // The copy holds its own copy of the outline.
    CPlineRepEnt(const CPlineRepEnt& other);
    CDxfExtent GetGeometryBox() const override;

private:
    std::unique_ptr<CDxfPolyline> m_polyline;
};
