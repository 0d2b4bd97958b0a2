/*
 * Supplies the default report sections in their default order, pairing each section code with its
 * caption and preview picture. The inherited load code calls AddItems and then looks up stored
 * codes in this list.
 */
#include "output/report/CRingsOutputItems.h"

#include "output/report/ReportPreviews.h"

void CRingsOutputItems::AddItems() {
    // Clearing first lets AddItems run again, as each load does, without doubling the sections.
    ClearItems();
    AppendItem(kReportProjectDetails, QStringLiteral("Project Details"), kPreviewProjectDetails);
    AppendItem(kReportStockDetails, QStringLiteral("Stock Details"), kPreviewStockDetails);
    AppendItem(kReportRingsDetails, QStringLiteral("Rings Details"), kPreviewRingsDetails);
    AppendItem(kReportDiscDetails, QStringLiteral("Disc Details"), kPreviewDiscDetails);
    AppendItem(kReportOptimizationSummary, QStringLiteral("Summary Of Optimization"),
               kPreviewOptimizationSummary);
    AppendItem(kReportStockUsed, QStringLiteral("Stock Used Details"), kPreviewStockUsed);
    AppendItem(kReportRingsNested, QStringLiteral("Rings Nested Details"), kPreviewRingsNested);
    AppendItem(kReportDiscsNested, QStringLiteral("Discs Nested Details"), kPreviewDiscsNested);
    AppendItem(kReportLayoutSummary, QStringLiteral("Layout Summary Details"), kPreviewLayoutSummary);
    AppendItem(kReportEachLayout, QStringLiteral("Each Layout Details"), kPreviewEachLayout);
}
