#pragma once

#include "output/dxf/CDxfSettings.h"
#include "output/dxf/DxfLayoutInput.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The DXF drawing of one layout: the plate outline (and the usable area when
// the plate has margins), the parts' outer and inner circles, the text table
// under the plate and the part names, in plate coordinates with the origin at
// the plate's corner. False when the file could not be written; `error` says
// why. `when` is the drawing's date (the current time when invalid).
bool WriteLayoutDxf(const CDxfJob& job, const CDxfLayout& layout, const QString& fileName,
                    const CDxfSettings& settings, QString* error = nullptr, const QDateTime& when = {});

struct CDxfFileFailure {
    QString fileName;
    QString reason;
};

// What became of one run of the DXF export.
struct CDxfExportOutcome {
    QStringList written; // full paths, in layout order
    std::vector<CDxfFileFailure> failed;
};

// One file per accepted layout, named base_n_count.dxf after the job file and
// the layout's position (rejected layouts keep their number and get none).
CDxfExportOutcome ExportDxfFiles(const CDxfJob& job, const CDxfSettings& settings,
                                 const QDateTime& when = {});

// "Unable to create DXF File " and the file's name, then the reason on a line
// of its own.
QString DxfFailureMessage(const CDxfFileFailure& failure);
// "%1 DXF files have been written into the directory   %2" with the count of
// files written, the job's folder and, in brackets, the job's path.
QString DxfDoneMessage(int written, const QString& jobPath);

// The export command: writes the files, says which could not be written and
// how many were, and opens the job's folder. Returns the number written.
int RunDxfExport(const CDxfJob& job, const CDxfSettings& settings);
