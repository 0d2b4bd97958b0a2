#include "app/pages/JobPrinting.h"

#include "app/pages/CJobView.h"
#include "app/pages/JobPagePrint.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool PrintJobView(CJobView& view, QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintJobPage(view, printer) > 0;
}

void PreviewJobView(CJobView& view, QPrinter& printer, QWidget* parent) {
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&view](QPrinter* target) { PrintJobPage(view, *target); });
    preview.exec();
}
