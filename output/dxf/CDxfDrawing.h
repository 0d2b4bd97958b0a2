#pragma once

#include "output/dxf/CBlockDef.h"
#include "output/dxf/CEntity.h"
#include "output/dxf/CLayer.h"

#include <memory>
#include <vector>

class CEntArc;
class CEntLine;
class CEntPLine;
class CEntText;

// A drawing in memory: entities in the order added, each on a named layer,
// and the layer records. It lives for one DXF file.
class CDxfDrawing {
public:
    CDxfDrawing();
    ~CDxfDrawing();
    CDxfDrawing(const CDxfDrawing&) = delete;
    CDxfDrawing& operator=(const CDxfDrawing&) = delete;

    CEntLine& AddLine(const CDxfPoint& start, const CDxfPoint& end, const QString& layer);
    CEntArc& AddArc(const CDxfSegment& arc, const QString& layer);
    CEntText& AddText(const QString& text, const CDxfPoint& position, double angle, double height,
                      const QString& layer, const QString& style, double widthFactor);
    CEntPLine& AddPolyline(std::unique_ptr<CDxfPolyline> polyline, const QString& layer);
    // A closed rectangle of four lines.
    CEntPLine& AddOutline(const CDxfExtent& rect, const QString& layer);

    // Nothing when a layer of exactly that name (case-sensitive) exists.
    void AddLayer(const QString& name, int colour);
    bool HasLayer(const QString& name) const;

    // The drawing owns the block from now on.
    CBlockDef& AddBlock(std::unique_ptr<CBlockDef> block);
    // Every layer record gone.
    void DeleteLayers() { DeleteLayerList(m_layers); }

    // The union of the entities' boxes (of the selected ones only when asked).
    CDxfExtent GetExtents(bool selectedOnly = false) const;
    // Every entity about the origin; boxes stay until UpdateBounds.
    void ScaleEntities(double factor);
    void UpdateBounds();

    const std::vector<std::unique_ptr<CEntity>>& GetEntities() const { return m_entities; }
    const std::vector<CLayer>& GetLayers() const { return m_layers; }
    const std::vector<std::unique_ptr<CBlockDef>>& GetBlocks() const { return m_blocks; }
    const CDxfPolyline* GetLastPolyline() const { return m_lastPolyline; }

private:
    template <typename T>
    T& Append(std::unique_ptr<T> entity, const QString& layer);

    std::vector<std::unique_ptr<CEntity>> m_entities;
    std::vector<std::unique_ptr<CBlockDef>> m_blocks;
    std::vector<CLayer> m_layers;
    const CDxfPolyline* m_lastPolyline = nullptr;
};
