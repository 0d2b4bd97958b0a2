// Reads arbitrary bytes as a job file and sends whatever reads through the
// outputs that draw or compute from its numbers: the layout pictures in every
// hatch style, the multiple-layouts page that embeds them, the DXF drawings
// and the NC cut geometry. None may hang, abort or overflow, whatever a job
// that the reader lets through holds.
#include "foundation/numeric/Archive.h"
#include "foundation/numeric/NumberText.h"
#include "model/CJobData.h"
#include "model/JobFile.h"
#include "output/drawing/CDrawSettings.h"
#include "output/dxf/CDxfSettings.h"
#include "output/dxf/DxfJobInput.h"
#include "output/dxf/LayoutDxf.h"
#include "output/nc/CutSequence.h"
#include "output/nc/NcJobInput.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

int g_argc = 1;
char g_name[] = "job_outputs_fuzz";
char* g_argv[] = {g_name, nullptr};
std::unique_ptr<QTemporaryDir> g_dir;

void CutGeometry(const CJobData& job) {
    const std::vector<CNcPartEntry> entries = NcPartEntries(job);
    std::string text;
    for (const CNcLayout& layout : NcLayouts(job)) {
        std::vector<CNcContour> contours;
        GetCutGeometry(layout.parts, entries, contours);
        for (const CNcContour& c : contours)
            text = FormatFixedC(c.GetStartX(), 0, 3) + FormatFixedC(c.GetStartY(), 0, 3);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: libFuzzer leaves through exit(), after
    // which Qt's own globals are gone and the application must not be torn down.
    static QGuiApplication* const app = new QGuiApplication(g_argc, g_argv);
    (void)app;
    // The font database fills its caches once, at the first text measured:
    // here, before any input, so that they are not taken for that input's leak.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    QFontMetricsF(font).horizontalAdvance(QLatin1Char('x'));
    g_dir = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CJobData job;
    CArchiveReader in(data, size);
    if (!ReadJob(in, job) || job.GetResult().GetLayoutCount() == 0)
        return 0;
    job.GetResult().Recalculate();

    CDrawSettings settings;
    settings.clearanceHatch = static_cast<int>(size % 7) - 1; // none and every style
    settings.partRemarks = true;
    const QString temp = g_dir->path();
    DrawLayoutPictures(job.GetResult(), settings, temp);
    CRtfWriter page(g_dir->filePath(QStringLiteral("page.rtf")), QString(), 1);
    if (page.Open()) {
        WriteLayoutPicturesTable(page, job, 2, temp);
        page.WritePicture(MakeLayoutPicturePath(temp, 0), true);
        page.Close();
    }

    const CDxfJob dxf = DxfJobFromModel(job, g_dir->filePath(QStringLiteral("job.anj")), size % 2 == 0);
    CDxfSettings dxfSettings;
    for (const CDxfLayout& layout : dxf.layouts)
        WriteLayoutDxf(dxf, layout, g_dir->filePath(QStringLiteral("layout.dxf")), dxfSettings);

    CutGeometry(job);
    return 0;
}
