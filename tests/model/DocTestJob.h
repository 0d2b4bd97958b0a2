#pragma once

#include "model/CAnulexDoc.h"

#include <cstdint>
#include <memory>

// Small builders for document tests: plates and part entries with the
// values that matter and neutral defaults for the rest.
inline std::unique_ptr<CStock> Plate(const QString& name, double length, double width, int quantity,
                                     const QString& material = "steel", double thickness = 10,
                                     double left = 0, double right = 0, double top = 0, double bottom = 0) {
    return std::make_unique<CStock>(name, length, width, quantity, "", "", thickness, material, QStringList{},
                                    0, left, right, top, bottom, 0);
}

inline std::unique_ptr<CRing> Ring(const QString& name, double outer, double inner, int quantity,
                                   const QString& material = "steel", double thickness = 10,
                                   const QString& remarks = "") {
    return std::make_unique<CRing>(name, outer, inner, quantity, material, thickness, remarks, QStringList{},
                                   0, EPartKind::Ring, 0);
}

inline std::unique_ptr<CRing> Disc(const QString& name, double outer, int quantity,
                                   const QString& material = "steel", double thickness = 10,
                                   const QString& remarks = "") {
    return std::make_unique<CRing>(name, outer, 0, quantity, material, thickness, remarks, QStringList{}, 0,
                                   EPartKind::Disc, 0);
}

// Total copies over all placed parts and their holes of every layout.
inline std::int64_t PlacedCopies(const CAnulexDoc& doc) {
    std::int64_t n = 0;
    for (const auto& layout : doc.GetJob().GetResult().GetLayouts())
        n += layout->GetTotalPartCount();
    return n;
}
