/*
 * Copies what the DXF export needs out of the job model into plain structs, so that the drawing
 * code never touches the model. The entries keep the order of the model's rings, because placed
 * parts refer to them by index.
 */
#include "output/dxf/DxfJobInput.h"

#include "model/CJobData.h"
#include "output/layout/PlacedPartTree.h"

namespace {

CDxfPlate Plate(const CStock* stock) {
    CDxfPlate plate;
    // A layout without a stock gets a plate of zero size with an empty name instead of failing the
    // copy.
    if (!stock)
        return plate;
    plate.name = stock->GetName();
    plate.length = stock->GetLength();
    plate.width = stock->GetWidth();
    plate.leftMargin = stock->GetLeftMargin();
    plate.rightMargin = stock->GetRightMargin();
    plate.topMargin = stock->GetTopMargin();
    plate.bottomMargin = stock->GetBottomMargin();
    return plate;
}

} // namespace

CDxfJob DxfJobFromModel(const CJobData& job, const QString& jobPath, bool inchUnit) {
    CDxfJob out;
    out.jobPath = jobPath;
    out.inchUnit = inchUnit;
    out.materialPerStock = job.GetDefaults().IsMaterialPerStock();
    for (const auto& ring : job.GetRings())
        out.entries.push_back({ring->GetName(), ring->GetOuterDiameter(), ring->GetInnerDiameter(),
                               ring->GetQuantity(), ring->GetMaterial(), ring->GetThickness(),
                               ring->GetRemarks()});
    // Rejected layouts are copied as well, since a layout's position in this list becomes the
    // number in its file name.
    for (const auto& layout : job.GetResult().GetLayouts()) {
        CDxfLayout l;
        l.accepted = layout->IsAccepted();
        l.plate = Plate(layout->GetStock());
        l.timesToCut = layout->GetTimesToCut();
        l.utilisation = layout->GetUtilization();
        l.parts = PlacedPartTrees(*layout);
        out.layouts.push_back(std::move(l));
    }
    return out;
}
