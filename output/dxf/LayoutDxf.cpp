/*
 * Draws each accepted layout of a job into a DXF file of its own and tells the user how it went.
 * RunDxfExport calls ExportDxfFiles, which names the files and passes each layout through
 * WriteLayoutDxf to BuildAndWrite; there one CDxfExport collects layers, outlines, circles and
 * texts before it is written. A failure comes back as a reason for that file, and the loop goes on
 * with the next layout. Part centres are relative to the usable area, so the left and bottom
 * margins are added to them when drawing.
 */
#include "output/dxf/LayoutDxf.h"

#include "foundation/numeric/NumberText.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/FilePaths.h"
#include "output/dxf/CDxfExport.h"
#include "output/layout/JobOutputNames.h"

#include <QDir>
#include <exception>

namespace {

QString Fixed(double x) {
    return QString::fromStdString(FormatFixedC(x, 4, 2));
}

// Null for the -1 of a part without an entry and for an index past the end; the callers then draw
// nothing for that part but still visit the parts nested in it. The pointer refers into
// job.entries, so it lasts only as long as that vector is unchanged.
const CDxfPartEntry* Entry(const CDxfJob& job, int index) {
    if (index < 0 || index >= static_cast<int>(job.entries.size()))
        return nullptr;
    return &job.entries[static_cast<std::size_t>(index)];
}

void AddStock(CDxfExport& out, const CDxfPlate& plate) {
    // Has to come before AddTable, which takes its row and column spacing from GetTextHeight.
    out.SetAutoTextHeight(plate.length, plate.width);
    // A 3000 x 1500 plate with margins of 10 all round gets an inner outline from 10 to 2990 and
    // from 10 to 1490.
    if (plate.HasMargins())
        out.AddStockOutline(CDxfExtent(plate.leftMargin, plate.leftMargin + plate.GetUsableLength(),
                                       plate.bottomMargin, plate.bottomMargin + plate.GetUsableWidth()));
    out.AddStockOutline(CDxfExtent(0.0, plate.length, 0.0, plate.width));
}

void AddPartGeometry(CDxfExport& out, const CDxfJob& job, const CDxfPlacedPart& part, double dx, double dy) {
    if (const CDxfPartEntry* entry = Entry(job, part.partIndex)) {
        const CDxfPoint centre{part.x + dx, part.y + dy};
        out.AddSegment(CDxfSegment::Circle(centre, entry->outerDiameter / 2.0), QStringLiteral("PartOD"));
        // A solid disc has an inner diameter of 0 and gets no inner circle.
        if (entry->innerDiameter / 2.0 > 0.0)
            out.AddSegment(CDxfSegment::Circle(centre, entry->innerDiameter / 2.0), QStringLiteral("PartID"));
    }
    // Nested parts take the same dx and dy, because their centres are also relative to the usable
    // area and not to the part around them.
    for (const CDxfPlacedPart& inner : part.nested)
        AddPartGeometry(out, job, inner, dx, dy);
}

void AddPartTexts(CDxfExport& out, const CDxfJob& job, const CDxfPlacedPart& part, double dx, double dy) {
    if (const CDxfPartEntry* entry = Entry(job, part.partIndex)) {
        // The topmost point of the outer circle: a centre at y 100, a bottom margin of 10 and a
        // diameter of 80 give 150.
        const CDxfPoint top{part.x + dx, part.y + dy + entry->outerDiameter / 2.0};
        out.AddText(top, entry->name, QStringLiteral("PartName"), 0.0);
    }
    for (const CDxfPlacedPart& inner : part.nested)
        AddPartTexts(out, job, inner, dx, dy);
}

// Cells of one row, one column width apart.
void AddRow(CDxfExport& out, const QStringList& cells, double x, double y, double columnWidth) {
    for (const QString& cell : cells) {
        out.AddText({x, y}, cell, QStringLiteral("PartTable"), 0.0);
        x += columnWidth;
    }
}

void AddTable(CDxfExport& out, const CDxfJob& job, const CDxfLayout& layout, const CDxfSettings& settings) {
    if (settings.GetItemOutput(QStringLiteral("PartTable")) == 0)
        return;
    // All spacing follows the text height: a height of 10 puts rows 15 apart and columns 100
    // apart.
    const double h = out.GetTextHeight();
    const double step = 1.5 * h;
    const double columnWidth = 10.0 * h;
    const double x0 = 0.1 * layout.plate.length;
    // The plate's lower edge is y = 0, so a negative y lies below it. For a 3000 x 1500 plate the
    // table starts at (300, -300), and each row goes one step further down.
    double y = -0.2 * layout.plate.width;
    const QString item = QStringLiteral("PartTable");
    out.AddText({x0, y}, QStringLiteral("Stock Name        ") + layout.plate.name, item, 0.0);
    y -= step;
    out.AddText({x0, y}, QStringLiteral("Times To Cut      ") + QString::number(layout.timesToCut), item,
                0.0);
    y -= step;
    out.AddText({x0, y}, QStringLiteral("Utilization         ") + Fixed(layout.utilisation), item, 0.0);

    y -= step;
    QStringList heading = {QStringLiteral("Name"), QStringLiteral("OD"), QStringLiteral("ID"),
                           QStringLiteral("QTY")};
    // The rows below add their optional cells under the same condition and in the same place; if
    // the two differ, the values stand under the wrong headings.
    if (job.materialPerStock)
        heading << QStringLiteral("Material") << QStringLiteral("Thk");
    heading << QStringLiteral("Remarks");
    AddRow(out, heading, x0, y, columnWidth);

    for (int i = 0; i < static_cast<int>(job.entries.size()); ++i) {
        // Lists only entries that occur on this plate, including those lying in the holes of other
        // parts.
        if (CountPartsByIndex(layout.parts, i) <= 0)
            continue;
        const CDxfPartEntry& e = job.entries[static_cast<std::size_t>(i)];
        y -= step;
        // The quantity is the one entered for the job, not the number of copies on this plate.
        QStringList row = {e.name, Fixed(e.outerDiameter), Fixed(e.innerDiameter),
                           QString::number(e.quantity)};
        if (job.materialPerStock)
            row << e.material << Fixed(e.thickness);
        row << e.remarks;
        // The rows start one step to the left of the heading columns.
        AddRow(out, row, x0 - step, y, columnWidth);
    }
}

bool BuildAndWrite(const CDxfJob& job, const CDxfLayout& layout, const QString& fileName,
                   const CDxfSettings& settings, QString* error, const QDateTime& when) {
    CDxfExport out(fileName, settings);
    out.SetTimestamp(when);
    // "Stock" gets no layer of its own: its outlines go on the default layer.
    std::vector<CLayer> layers = BuildDxfLayers();
    // Relies on BuildDxfLayers returning that layer first, and on the list not being empty.
    layers.erase(layers.begin());
    out.AddLayers(layers);

    AddStock(out, layout.plate);
    const double dx = layout.plate.leftMargin;
    const double dy = layout.plate.bottomMargin;
    for (const CDxfPlacedPart& part : layout.parts)
        AddPartGeometry(out, job, part, dx, dy);
    AddTable(out, job, layout, settings);
    for (const CDxfPlacedPart& part : layout.parts)
        AddPartTexts(out, job, part, dx, dy);
    // Everything above is added in millimetres; the unit of the file is passed only here.
    return out.Write(job.inchUnit, error);
}

} // namespace

bool WriteLayoutDxf(const CDxfJob& job, const CDxfLayout& layout, const QString& fileName,
                    const CDxfSettings& settings, QString* error, const QDateTime& when) {
    // Whatever goes wrong inside the DXF kit fails this one file, never the program.
    try {
        return BuildAndWrite(job, layout, fileName, settings, error, when);
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return false;
    }
}

CDxfExportOutcome ExportDxfFiles(const CDxfJob& job, const CDxfSettings& settings, const QDateTime& when) {
    CDxfExportOutcome outcome;
    const QString base = JobOutputBase(job.jobPath);
    const int count = static_cast<int>(job.layouts.size());
    for (int i = 0; i < count; ++i) {
        const CDxfLayout& layout = job.layouts[static_cast<std::size_t>(i)];
        if (!layout.accepted)
            continue;
        // With four layouts of which the second is rejected, the names end in _1_4, _3_4 and _4_4.
        const QString fileName = DxfFileName(base, i + 1, count);
        QString reason;
        if (WriteLayoutDxf(job, layout, fileName, settings, &reason, when))
            outcome.written.append(fileName);
        else
            outcome.failed.push_back({fileName, reason});
    }
    return outcome;
}

QString DxfFailureMessage(const CDxfFileFailure& failure) {
    const QString text =
        QStringLiteral("Unable to create DXF File ") + QDir::toNativeSeparators(failure.fileName);
    return failure.reason.isEmpty() ? text : text + QLatin1Char('\n') + failure.reason;
}

QString DxfDoneMessage(int written, const QString& jobPath) {
    const QString full = GetFullPath(jobPath);
    // The path is filled in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    return QStringLiteral("%1 DXF files have been written into the directory   %2")
        .arg(written)
        .arg(QDir::toNativeSeparators(GetFolderOfPath(full)) + QStringLiteral("  [") +
             QDir::toNativeSeparators(full) + QLatin1Char(']'));
}

int RunDxfExport(const CDxfJob& job, const CDxfSettings& settings) {
    const CDxfExportOutcome outcome = ExportDxfFiles(job, settings);
    for (const CDxfFileFailure& failure : outcome.failed)
        ShowMessageBox(DxfFailureMessage(failure), MsgButtons::Ok, MsgIcon::Warning);
    const int written = static_cast<int>(outcome.written.size());
    // Shown even when nothing was written; the count is then 0, and the folder is still opened.
    ShowMessageBox(DxfDoneMessage(written, job.jobPath));
    UiServices().OpenForUser(GetFolderOfPath(GetFullPath(job.jobPath)));
    return written;
}
