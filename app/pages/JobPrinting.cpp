#include "app/pages/JobPrinting.h"

#include "app/pages/CJobView.h"
#include "app/pages/JobPagePrint.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

bool PrintJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintJobPage(view, jobTitle, printer) > 0;
}

bool PrintJobViewDirect(CJobView& view, const QString& jobTitle, QPrinter& printer) {
    return PrintJobPage(view, jobTitle, printer) > 0;
}

void PreviewJobView(CJobView& view, const QString& jobTitle, QPrinter& printer, QWidget* parent) {
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    if (parent)
        preview.resize(parent->size() * 0.9);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&view, &jobTitle](QPrinter* target) { PrintJobPage(view, jobTitle, *target); });
    preview.exec();
}
