/*
 * Turns a preview id into its resource path; the range test needs gapless ids.
 */
#include "output/report/ReportPreviews.h"

QString ReportPreviewResource(int previewId) {
    if (previewId < kPreviewDiscDetails || previewId > kPreviewOptimizationSummary)
        return QString();
    return QStringLiteral(":/report/preview-%1.png").arg(previewId);
}
