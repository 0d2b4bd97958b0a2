/*
 * Answers which page the default printer has. A source that was set is asked first and its answer
 * is final, even when it is none; the system's printer is queried only while the source is empty.
 */
#include "output/report/DefaultPrinter.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrinterPageSource& CurrentSource() {
    static PrinterPageSource source;
    return source;
}

} // namespace

PrinterPageSource SetDefaultPrinterPageSource(PrinterPageSource source) {
    // A moved-from std::function has an unspecified state, so the assignment below must follow
    // even when the new source is empty.
    PrinterPageSource previous = std::move(CurrentSource());
    CurrentSource() = std::move(source);
    return previous;
}

std::optional<CPrinterPage> GetDefaultPrinterPage() {
    if (const PrinterPageSource& source = CurrentSource())
        return source();
    return GetSystemPrinterPage();
}

std::optional<CPrinterPage> GetSystemPrinterPage() {
    // Printers are only known to a GUI application.
    if (QGuiApplication::instance() == nullptr)
        return std::nullopt;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    const int dpi = printer.resolution();
    if (dpi <= 0)
        return std::nullopt;
    const QPageLayout layout = printer.pageLayout();
    return CPrinterPage{layout.fullRectPixels(dpi), layout.paintRectPixels(dpi), dpi};
}
