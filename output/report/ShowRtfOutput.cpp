#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"
#include "output/report/CJobReport.h"
#include "output/report/COutputItems.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"
#include "output/report/OutputWriteFailure.h"

#include <QFileInfo>

namespace {

void WriteShownItems(CRtfWriter& writer, const CJobReport& report, const COutputItems& items) {
    // This is the list's last position, shown or not; the item there gets no page break after it.
    // An empty list gives -1 and the loop does not run.
    const int last = items.GetItemCount() - 1;
    for (int i = 0; i <= last; ++i) {
        const CItem& item = items.GetItemAt(i);
        if (item.show == 0)
            continue;
        report.WriteReportItem(writer, item.code, i != last && item.pageBreak != 0);
    }
}

} // namespace

QString JobReportPath(const QString& jobPath) {
    const QFileInfo info(jobPath);
    const QString absolute = info.absoluteFilePath();
    // Only the file name's extension goes: a dot in a folder name stays.
    const QString suffix = info.suffix();
    // "plate.job" loses four characters, the suffix and its dot. "plate." has an empty suffix but
    // still loses its dot, and "plate" is kept whole.
    const QString base = suffix.isEmpty() && !info.fileName().endsWith(QLatin1Char('.'))
                             ? absolute
                             : absolute.left(absolute.size() - suffix.size() - 1);
    return base + QStringLiteral(".rtf");
}

bool ShowRtfOutput(const CAnulexDoc& doc, const COutputItems& items, const CReportInputs& inputs) {
    if (!doc.CheckSavedForOutput())
        return false;
    if (!doc.HasResults()) {
        ShowMessageBox(QStringLiteral("Result does not exist"));
        return false;
    }
    const QString path = JobReportPath(doc.GetPathName());
    // The user's "Shade Table header" switch decides the default shading
    // that every section's table header asks for.
    CRtfWriter writer(path, inputs.headerTemplatePath, items.GetShadeHeader() != 0 ? 1 : 0,
                      inputs.printerPage);
    if (!writer.Open()) {
        ShowOutputWriteFailure(path, writer.WriteResult());
        return false;
    }
    writer.WriteDefaultHeader();
    writer.WriteHeading1(QStringLiteral("Anulex RTF Report"));
    const CJobReport report(doc, inputs);
    WriteShownItems(writer, report, items);
    if (!writer.Close()) {
        ShowOutputWriteFailure(path, writer.WriteResult());
        return false;
    }
    // The report is whole but for those pictures, and says so in their place.
    if (!report.GetPictureFailures().empty())
        ShowMessageBox(PictureFailureText(report.GetPictureFailures(), inputs.tempFolder), MsgButtons::Ok,
                       MsgIcon::Warning);
    ShowRtfFile(path);
    return true;
}
