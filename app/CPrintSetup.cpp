/*
 * Keeps one printer object for the program, made on first use, so that page setup, page measuring
 * and printing share the same settings. Without any printer, direct printing goes to a PDF file
 * the user names.
 */
#include "app/CPrintSetup.h"

#include "foundation/util/CUiServices.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

CPrintSetup::CPrintSetup() = default;

CPrintSetup::~CPrintSetup() = default;

QPrinter& CPrintSetup::Printer() {
    if (!m_printer) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        m_printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                  : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    return *m_printer;
}

bool CPrintSetup::PrepareDirectPrint(const QString& suggestedPdf) {
    QPrinter& printer = Printer();
    // A printer with a name counts even when the system has no default.
    if (!QPrinterInfo::defaultPrinter().isNull() || !printer.printerName().isEmpty())
        return true;
    // Each job to its own file.
    CFileDialogRequest request;
    request.title = QStringLiteral("Print to File");
    request.initialPath = suggestedPdf;
    request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf|");
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmOverwrite = true;
    request.mustExist = false;
    const QString path = UiServices().GetSaveFileName(request);
    if (path.isEmpty())
        return false;
    // Set explicitly, so a path without the .pdf suffix still gives a PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
}

bool CPrintSetup::RunPageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&Printer(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Set only on acceptance; from then on Page gives a layout even without a default printer.
    m_chosen = true;
    return true;
}

std::optional<CPrinterPage> CPrintSetup::Page() {
    if (!m_chosen && QPrinterInfo::defaultPrinter().isNull())
        return std::nullopt;
    QPrinter& printer = Printer();
    const int dpi = printer.resolution();
    if (dpi <= 0)
        return std::nullopt;
    const QPageLayout layout = printer.pageLayout();
    // Both rectangles are in device pixels: portrait Letter paper at 600 dpi is 5100 x 6600 in
    // full, and the paint rectangle is that less the margins.
    return CPrinterPage{layout.fullRectPixels(dpi), layout.paintRectPixels(dpi), dpi};
}
