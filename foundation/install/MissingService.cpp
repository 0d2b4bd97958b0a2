#include "foundation/install/MissingService.h"

#include "foundation/install/CErrorReporter.h"

#include <QSet>
#include <utility>

namespace {

#ifdef NDEBUG
bool g_fatal = false;
#else
bool g_fatal = true;
#endif

} // namespace

bool SetMissingServicesFatal(bool fatal) {
    return std::exchange(g_fatal, fatal);
}

void ReportMissingService(const QString& service) {
    const QString text = QStringLiteral("The program was put together without its %1.").arg(service);
    if (g_fatal)
        qFatal("%s", qPrintable(text));
    static QSet<QString> reported;
    // The error log itself may need a missing service; it is asked once.
    static bool reporting = false;
    if (reporting || reported.contains(service))
        return;
    reported.insert(service);
    reporting = true;
    CErrorReporter reporter;
    reporter.AddError(QStringLiteral("Anulex"), text, service);
    reporter.Report(QStringLiteral("Anulex"), QString());
    reporting = false;
}
