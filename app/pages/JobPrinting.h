#pragma once

class CJobView;
class QPrinter;
class QString;
class QWidget;

// The job window's print commands over the printer of the run. Both draw the
// active page with PrintJobPage, so the preview is what printing sends; the
// job is named by `jobTitle`.

// The print dialog, then the page printed; true when something was printed.
bool PrintJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent);
// The page printed at once on the printer as it is set up, without the
// dialog; true when something was printed.
bool PrintJobViewDirect(CJobView& view, const QString& jobTitle, QPrinter& printer);
// The print preview window, modal; it can print from there.
void PreviewJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent);
