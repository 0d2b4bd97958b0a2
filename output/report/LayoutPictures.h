#pragma once

#include "output/report/DefaultPrinter.h"

#include <QString>
#include <optional>
#include <vector>

class CAnulexDoc;
class CDrawSettings;
class CJobData;
class CResult;
class CRtfWriter;

// Layout pictures: one enhanced metafile per layout of the result in the data
// folder's "Temp" folder, embedded by the job report and by the
// multiple-layouts page.

// tempFolder with "\" turned into "/", then "/Layout-<index + 1>.WMF". The
// forward slashes keep the path usable inside an RTF field instruction.
QString MakeLayoutPicturePath(const QString& tempFolder, int layoutIndex);

// A layout picture that could not be written, and why.
struct CPictureFailure {
    int layoutIndex = 0;
    QString path;
    QString reason; // one sentence for the user
};

// Draws the picture of every layout (accepted or not) at drawing scale 1.0
// with the corner mark. The old file of each name is removed first, so a
// picture that cannot be written leaves no file rather than another job's.
// Returns the number of pictures written; those that could not be written
// are added to `failures` when given.
int DrawLayoutPictures(const CResult& result, const CDrawSettings& settings, const QString& tempFolder,
                       std::vector<CPictureFailure>* failures = nullptr);

// The warning for pictures that could not be written (numbered from 1, with
// the first reason); empty when there are none.
QString PictureFailureText(const std::vector<CPictureFailure>& failures, const QString& tempFolder);

// The page's table: `perRow` (1 to 4, else 2 or 4) pictures per row, each
// accepted layout's picture embedded and fitted to its cell, with its caption
// in the row below.
void WriteLayoutPicturesTable(CRtfWriter& writer, const CJobData& job, int perRow, const QString& tempFolder);

// The multiple-layouts page of a saved job with results: written to
// `pagePath` with its pictures drawn and embedded, then shown. A page that
// cannot be written is reported with its reason (ShowOutputWriteFailure) and
// an earlier page stays; pictures that cannot be written are reported before
// the page is shown. The page is laid out for `printerPage` (none: the
// default page). Returns whether the page was written.
bool WriteMultiLayoutsPage(const CJobData& job, const QString& pagePath, const QString& headerTemplatePath,
                           const QString& tempFolder, const CDrawSettings& settings,
                           const std::optional<CPrinterPage>& printerPage = std::nullopt);

// The command "Multiple Layouts On Single Page...": a job saved to a file
// (else the saved-file message), with results (else "Result does not exist"),
// gets its page next to the job file. Returns whether the page was written.
bool RunMultiLayoutsPage(const CAnulexDoc& doc, const QString& headerTemplatePath, const QString& tempFolder,
                         const CDrawSettings& settings,
                         const std::optional<CPrinterPage>& printerPage = std::nullopt);

// The job's path in absolute form without its extension, then "_L.rtf".
QString MultiLayoutsPagePath(const QString& jobPath);
