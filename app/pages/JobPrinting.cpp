/*
 * Sends the job window's active page to a printer, a PDF file or a preview window. The dialog,
 * direct and preview entry points all go through PrintJobPageTo, which either draws on the printer
 * itself or, for a PDF file, renders into memory and then writes the finished bytes in one go.
 * Page counts travel back up, and the functions that return bool turn a count above zero into
 * true.
 */
#include "app/pages/JobPrinting.h"

#include "app/pages/CJobView.h"
#include "app/pages/JobPagePrint.h"
#include "foundation/util/CCheckedFile.h"
#include "foundation/util/CUiServices.h"

#include <QBuffer>
#include <QDir>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

int PrintJobPageToPdfFile(CJobView& view, const QString& jobTitle, const QPrinter& printer,
                          CWriteResult& result) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The writer lives only in this block, so it is gone before the buffer it points to is
        // read.
        QPdfWriter pdf(&bytes);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pdf.setCreator(printer.creator());
        pdf.setTitle(printer.docName());
        pages = PrintJobPage(view, jobTitle, pdf);
    }
    // With no pages nothing is written and a default result goes back. A count above 0 is returned
    // only when the write succeeded too.
    result = pages > 0 ? WriteWholeFile(printer.outputFileName(), bytes.data()) : CWriteResult();
    return result.Ok() ? pages : 0;
}

namespace {

// Printing to a file (not drawing a preview, whose engine stands in for the
// printer's while it draws): the file goes through the checked writer.
bool PrintsToPdfFile(QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Pdf;
}

int PrintToPdfFileAndTell(CJobView& view, const QString& jobTitle, QPrinter& printer) {
    CWriteResult written;
    const int pages = PrintJobPageToPdfFile(view, jobTitle, printer, written);
    if (!written.Ok())
        ShowMessageBox(QDir::toNativeSeparators(printer.outputFileName()) +
                           QStringLiteral("\nThe PDF file could not be written. ") + written.reason +
                           QStringLiteral("\nAn earlier file of this name is unchanged."),
                       MsgButtons::Ok, MsgIcon::Warning);
    return pages;
}

} // namespace

int PrintJobPageTo(CJobView& view, const QString& jobTitle, QPrinter& printer) {
    if (PrintsToPdfFile(printer))
        return PrintToPdfFileAndTell(view, jobTitle, printer);
    return PrintJobPage(view, jobTitle, printer);
}

bool PrintJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Cancelling returns false, as does a page count of 0, so a caller cannot tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintJobPageTo(view, jobTitle, printer) > 0;
}

bool PrintJobViewDirect(CJobView& view, const QString& jobTitle, QPrinter& printer) {
    return PrintJobPageTo(view, jobTitle, printer) > 0;
}

void PreviewJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent) {
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    // Nine tenths of the parent's size: over a 1000 x 800 window the preview opens at 900 x 720.
    if (parent)
        preview.resize(parent->size() * 0.9);
    // The lambda holds the view and title by reference, which works because exec() below blocks
    // until the window closes. The signal can come several times, for instance after a change of
    // page setup, and the page is drawn afresh each time.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&view, &jobTitle](QPrinter* target) { PrintJobPageTo(view, jobTitle, *target); });
    preview.exec();
}
