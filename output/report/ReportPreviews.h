#pragma once

#include <QString>

// Ids of the report sections' preview pictures, as the item list stores them.
inline constexpr int kPreviewDiscDetails = 162;
inline constexpr int kPreviewDiscsNested = 163;
inline constexpr int kPreviewEachLayout = 164;
inline constexpr int kPreviewLayoutSummary = 165;
inline constexpr int kPreviewProjectDetails = 166;
inline constexpr int kPreviewRingsDetails = 167;
inline constexpr int kPreviewRingsNested = 168;
inline constexpr int kPreviewStockDetails = 169;
inline constexpr int kPreviewStockUsed = 170;
inline constexpr int kPreviewOptimizationSummary = 171;

// The Qt resource path of a preview picture (":/report/preview-<id>.png"),
// empty for an id that names none.
QString ReportPreviewResource(int previewId);
