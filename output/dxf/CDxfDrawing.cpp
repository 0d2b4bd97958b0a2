/*
 * Builds a drawing in memory and owns its entities, blocks and layer records. The methods that add
 * an entity all end in Append, which names the layer but does not create a record for it; that
 * takes a separate AddLayer call. Extents, scaling and bounds cover the drawing's own entities and
 * leave those inside blocks alone.
 */
#include "output/dxf/CDxfDrawing.h"

#include "output/dxf/CEntArc.h"
#include "output/dxf/CEntLine.h"
#include "output/dxf/CEntPLine.h"
#include "output/dxf/CEntText.h"

CDxfDrawing::CDxfDrawing() = default;
CDxfDrawing::~CDxfDrawing() = default;

template <typename T>
T& CDxfDrawing::Append(std::unique_ptr<T> entity, const QString& layer) {
    entity->SetLayer(layer);
    // Taken before the move empties the pointer. It stays valid as the list grows, because the
    // list moves pointers and not the entities.
    T& added = *entity;
    m_entities.push_back(std::move(entity));
    return added;
}

CEntLine& CDxfDrawing::AddLine(const CDxfPoint& start, const CDxfPoint& end, const QString& layer) {
    return Append(std::make_unique<CEntLine>(start, end), layer);
}

CEntArc& CDxfDrawing::AddArc(const CDxfSegment& arc, const QString& layer) {
    return Append(std::make_unique<CEntArc>(arc), layer);
}

CEntText& CDxfDrawing::AddText(const QString& text, const CDxfPoint& position, double angle, double height,
                               const QString& layer, const QString& style, double widthFactor) {
    return Append(std::make_unique<CEntText>(text, position, height, angle, style, widthFactor), layer);
}

CEntPLine& CDxfDrawing::AddPolyline(std::unique_ptr<CDxfPolyline> polyline, const QString& layer) {
    CEntPLine& added = Append(std::make_unique<CEntPLine>(std::move(polyline)), layer);
    // Not owned: it points at the polyline of an entity held in m_entities.
    m_lastPolyline = added.GetPolyLine();
    return added;
}

CEntPLine& CDxfDrawing::AddOutline(const CDxfExtent& rect, const QString& layer) {
    return AddPolyline(std::make_unique<CDxfPolyline>(CDxfPolyline::Rectangle(rect)), layer);
}

CBlockDef& CDxfDrawing::AddBlock(std::unique_ptr<CBlockDef> block) {
    m_blocks.push_back(std::move(block));
    return *m_blocks.back();
}

void CDxfDrawing::AddLayer(const QString& name, int colour) {
    // The first record wins, so adding a name again with another colour changes nothing.
    if (HasLayer(name))
        return;
    CLayer layer;
    layer.name = name;
    layer.colour = static_cast<std::int16_t>(colour);
    m_layers.push_back(layer);
}

bool CDxfDrawing::HasLayer(const QString& name) const {
    for (const CLayer& layer : m_layers)
        if (layer.name == name)
            return true;
    return false;
}

// With no entity to count, the result is an extent as default-constructed.
CDxfExtent CDxfDrawing::GetExtents(bool selectedOnly) const {
    CDxfExtent extent;
    for (const auto& entity : m_entities)
        if (!selectedOnly || entity->IsSelected())
            extent.AddExtent(entity->GetBox());
    return extent;
}

// Call UpdateBounds afterwards and before GetExtents, which reads the stored boxes.
void CDxfDrawing::ScaleEntities(double factor) {
    for (const auto& entity : m_entities)
        entity->Scale(factor);
}

void CDxfDrawing::UpdateBounds() {
    for (const auto& entity : m_entities)
        entity->UpdateBounds();
}
