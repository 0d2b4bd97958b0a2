#pragma once

class CJobView;
struct CWriteResult;
class QPrinter;
class QString;
class QWidget;

// The job window's print commands over the printer of the run. Both draw the
// active page with PrintJobPage, so the preview is what printing sends; the
// job is named by `jobTitle`.

// The print dialog, then the page printed; true when something was printed.
// Printed to a PDF file, the file goes through the checked writer (see
// PrintJobPageToPdfFile) and a failure is shown with its reason.
bool PrintJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent);
// What printing and the preview draw on the printer: the page, or, printed
// to a PDF file, that file through PrintJobPageToPdfFile with a failure
// shown with its reason. The number of pages printed.
int PrintJobPageTo(CJobView& view, const QString& jobTitle, QPrinter& printer);
// The page printed as PDF with the printer's page layout, resolution and
// names into memory, then written whole to the printer's output file, so a
// full disk leaves an earlier file as it was. The number of pages, or 0 when
// nothing was printed or written (`result` saying why).
int PrintJobPageToPdfFile(CJobView& view, const QString& jobTitle, const QPrinter& printer,
                          CWriteResult& result);
// The page printed at once on the printer as it is set up, without the
// dialog; true when something was printed.
bool PrintJobViewDirect(CJobView& view, const QString& jobTitle, QPrinter& printer);
// The print preview window, modal; it can print from there.
void PreviewJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent);
