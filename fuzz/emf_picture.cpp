// Feeds arbitrary file bytes to the readers of the report's outside files: the
// picture reader (a layout picture on disk) and the RTF writer, which takes
// the same bytes as its header template and embeds them as a picture.
#include "output/report/CEMF.h"
#include "output/report/CRtfWriter.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

int g_argc = 1;
char g_name[] = "emf_picture_fuzz";
char* g_argv[] = {g_name, nullptr};
std::unique_ptr<QTemporaryDir> g_dir;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: libFuzzer leaves through exit(), after
    // which Qt's own globals are gone and the application must not be torn down.
    static QGuiApplication* const app = new QGuiApplication(g_argc, g_argv);
    (void)app;
    g_dir = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = g_dir->filePath(QStringLiteral("input.WMF"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    CEMF picture;
    int width = 0;
    int height = 0;
    if (picture.Load(path))
        picture.GetSizeMm(width, height);

    CRtfWriter writer(g_dir->filePath(QStringLiteral("out.rtf")), path, 1);
    if (!writer.Open())
        return 0;
    writer.WriteHeader({QStringLiteral("$P$")}, {QStringLiteral("{x}")});
    writer.WritePicture(path, true);
    writer.Close();
    return 0;
}
