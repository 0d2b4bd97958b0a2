/*
 * Draws each output layout of a result into a metafile of its own and sets the accepted ones into
 * an RTF table, each picture above its caption. The two steps pass no list of files between them:
 * both derive a path from the folder and the layout's index, so drawing must come first and use
 * the same folder. A page run goes from the document checks through opening the writer, drawing,
 * filling the table and closing to showing the page. A picture that cannot be saved does not stop
 * the page, while a failed open or close does.
 */
#include "output/report/LayoutPictures.h"

#include "foundation/numeric/DrawScale.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CCheckedFile.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"
#include "model/CJobData.h"
#include "output/drawing/LayoutDrawing.h"
#include "output/report/CEmfWriter.h"
#include "output/report/CRtfWriter.h"
#include "output/report/OutputWriteFailure.h"
#include "output/report/RtfText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// Labels of a picture are a sixtieth of the plate's larger side: readable on
// the page whatever the plate's size, since the report scales the picture.
int PictureFontHeight(const CStock& stock) {
    // A side of 3000 gives 50; a side of 300 would give 5 and is raised to 8.
    const double side = std::max(stock.GetLength(), stock.GetWidth());
    return std::max(8, static_cast<int>(std::lround(side / 60.0)));
}

QString CaptionCell(const CJobData& job, const CLayout& layout, int index, int count) {
    QString text = QStringLiteral("Layout %1 of %2").arg(index + 1).arg(count);
    const CStock* stock = layout.GetStock();
    // Returning here, before the parenthesis is opened, keeps the caption balanced for a layout
    // without stock.
    if (stock == nullptr)
        return text;
    text += QStringLiteral("(") + QStringLiteral("Stock") + stock->GetName() + QStringLiteral("  ") +
            QStringLiteral("Dim:") + FormatLength(stock->GetLength()) + QStringLiteral(" x ") +
            FormatLength(stock->GetWidth()) + QStringLiteral("  ") + QStringLiteral("Qty") +
            QStringLiteral(":") + QString::number(layout.GetTimesToCut());
    if (job.GetDefaults().IsMaterialPerStock()) {
        text += QStringLiteral(" Material:") + stock->GetMaterial() + QStringLiteral(" Thk:") +
                FormatLength(stock->GetThickness());
    }
    return text + QStringLiteral(")");
}

// A row of pictures and the caption row under it fit on one page.
int PictureHeight(const CRtfWriter& writer) {
    // The default height of 13668 twips gives 10934, which leaves 2734 for the caption row.
    return writer.PageHeight() * 4 / 5;
}

// Cells left over in the last row stay empty.
void FillAndWrite(CRtfWriter& writer, QStringList& pictures, QStringList& captions, int perRow) {
    // Both rows need one cell per column of the table header. An empty path is how the writer is
    // told to leave a picture cell empty.
    while (pictures.size() < perRow)
        pictures.push_back(QString());
    while (captions.size() < perRow)
        captions.push_back(QStringLiteral(" "));
    writer.WriteTablePictures(pictures, PictureHeight(writer));
    writer.WriteTable(captions);
    // The caller goes on filling the same two lists, so they must be empty before the next row.
    pictures.clear();
    captions.clear();
}

} // namespace

QString MakeLayoutPicturePath(const QString& tempFolder, int layoutIndex) {
    QString folder = tempFolder;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The numbers are filled in before the folder is joined on, so a "%1" in the folder's name
    // stays as it is. Index 0 gives "/Layout-1.WMF".
    return folder + QStringLiteral("/Layout-%1%2").arg(layoutIndex + 1).arg(QStringLiteral(".WMF"));
}

int DrawLayoutPictures(const CResult& result, const CDrawSettings& settings, const QString& tempFolder,
                       std::vector<CPictureFailure>* failures) {
    int written = 0;
    for (int i = 0; i < result.GetOutputLayoutCount(); ++i) {
        const QString path = MakeLayoutPicturePath(tempFolder, i);
        // An earlier run used the same names. Without this, a failed save could leave an old
        // picture that the table would then embed as the current one.
        QFile::remove(path);
        const CLayout& layout = *result.GetLayoutAt(i);
        CEmfWriter picture(QStringLiteral("Layout-%1").arg(i + 1));
        if (layout.GetStock() != nullptr)
            picture.SetFont(QStringLiteral("Arial"), PictureFontHeight(*layout.GetStock()));
        SetDrawScale(1.0);
        DrawLayout(layout, picture, settings, true);
        CWriteResult saved;
        // One failed picture does not end the loop. The return value counts the saved ones, and
        // `failures` may be null when the caller needs no details.
        if (picture.SaveTo(path, &saved))
            ++written;
        else if (failures != nullptr)
            failures->push_back({i, path, saved.reason});
    }
    return written;
}

QString PictureFailureText(const std::vector<CPictureFailure>& failures, const QString& tempFolder) {
    if (failures.empty())
        return QString();
    QStringList numbers;
    for (const CPictureFailure& f : failures)
        numbers.append(QString::number(f.layoutIndex + 1));
    const QString text =
        failures.size() == 1
            ? QStringLiteral("The picture of layout %1 could not be written into the folder %2.\n"
                             "%3\nThe output shows no picture of it.")
            : QStringLiteral("The pictures of layouts %1 could not be written into the folder "
                             "%2.\n%3\nThe output shows no picture of these layouts.");
    // All three values go in with one call, so a percent sign in the folder or the reason is not
    // taken for a placeholder. Only the first failure's reason is shown, though every layout
    // number is listed.
    return text.arg(numbers.join(QStringLiteral(", ")), QDir::toNativeSeparators(tempFolder),
                    failures.front().reason);
}

void WriteLayoutPicturesTable(CRtfWriter& writer, const CJobData& job, int perRow,
                              const QString& tempFolder) {
    // A count of 0 becomes 2 and a count of 9 becomes 4. This also stays below the writer's 10
    // cells per row, so no row is continued on a further one.
    if (perRow < 1)
        perRow = 2;
    if (perRow > 4)
        perRow = 4;
    QStringList blanks;
    std::vector<char> alignments;
    std::vector<std::uint16_t> widths;
    for (int k = 0; k < perRow; ++k) {
        blanks.push_back(QStringLiteral(" "));
        alignments.push_back('c');
        // Widths are relative, so equal values ask for equal columns.
        widths.push_back(10);
    }
    writer.WriteTableHeader(blanks, alignments, widths, 0);

    const CResult& result = job.GetResult();
    const int count = result.GetOutputLayoutCount();
    QStringList pictures;
    QStringList captions;
    for (int i = 0; i < count; ++i) {
        // A full row is written when the next layout comes up or after the loop. Five accepted
        // layouts at two per row give two full rows and a last one with an empty cell.
        if (pictures.size() == perRow)
            FillAndWrite(writer, pictures, captions, perRow);
        const CLayout& layout = *result.GetLayoutAt(i);
        // The index still advances past a skipped layout, so paths match the files drawn. If the
        // second of three is not accepted, the captions read 1 of 3 and 3 of 3.
        if (!layout.IsAccepted())
            continue;
        pictures.push_back(MakeLayoutPicturePath(tempFolder, i));
        captions.push_back(CaptionCell(job, layout, i, count));
    }
    if (!pictures.isEmpty())
        FillAndWrite(writer, pictures, captions, perRow);
    writer.WriteNormalParagraph();
}

bool WriteMultiLayoutsPage(const CJobData& job, const QString& pagePath, const QString& headerTemplatePath,
                           const QString& tempFolder, const CDrawSettings& settings,
                           const std::optional<CPrinterPage>& printerPage) {
    CRtfWriter writer(pagePath, headerTemplatePath, 1, printerPage);
    if (!writer.Open()) {
        ShowOutputWriteFailure(pagePath, writer.WriteResult());
        return false;
    }
    writer.WriteDefaultHeader();
    // The pictures go into the page itself, as the report's do: the page
    // shows them as it is opened, and the next output of any job, which
    // draws its own pictures over the same files, leaves it as it was.
    std::vector<CPictureFailure> failures;
    DrawLayoutPictures(job.GetResult(), settings, tempFolder, &failures);
    WriteLayoutPicturesTable(writer, job, 2, tempFolder);
    // Closing commits the file, so it has to succeed before the page is shown.
    if (!writer.Close()) {
        ShowOutputWriteFailure(pagePath, writer.WriteResult());
        return false;
    }
    if (!failures.empty())
        ShowMessageBox(PictureFailureText(failures, tempFolder), MsgButtons::Ok, MsgIcon::Warning);
    ShowRtfFile(pagePath);
    return true;
}

bool RunMultiLayoutsPage(const CAnulexDoc& doc, const QString& headerTemplatePath, const QString& tempFolder,
                         const CDrawSettings& settings, const std::optional<CPrinterPage>& printerPage) {
    if (!doc.CheckSavedForOutput())
        return false;
    if (!doc.HasResults()) {
        ShowMessageBox(QStringLiteral("Result does not exist"));
        return false;
    }
    return WriteMultiLayoutsPage(doc.GetJob(), MultiLayoutsPagePath(doc.GetPathName()), headerTemplatePath,
                                 tempFolder, settings, printerPage);
}

QString MultiLayoutsPagePath(const QString& jobPath) {
    const QFileInfo info(jobPath);
    const QString absolute = info.absoluteFilePath();
    // Only the last suffix and its dot are cut: "a.b.job" becomes "a.b_L.rtf".
    const QString base =
        info.suffix().isEmpty() ? absolute : absolute.left(absolute.size() - info.suffix().size() - 1);
    return base + QStringLiteral("_L.rtf");
}
