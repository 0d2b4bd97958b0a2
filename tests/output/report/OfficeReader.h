#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Reading our reports as their readers do: LibreOffice (the office suite that
// prints them) turns an RTF file into PDF, Ghostscript reads the PDF back as
// text per page or as a picture of a page. Tests skip what needs a program
// that is not installed.
namespace officereader {

QString OfficeProgram();
QString GhostscriptProgram();

// `file` converted by LibreOffice to PDF next to it, with a private profile
// under `workFolder`; the PDF's path, or empty with `error` set.
QString ConvertToPdf(const QString& file, const QString& workFolder, QString* error);

// The number of pages of a PDF file, from its page objects.
int PdfPageCount(const QString& pdf);

// The text of every page, blanks runs as one blank.
QStringList PdfPageTexts(const QString& pdf, const QString& workFolder);

// One page (from 1) at the resolution.
QImage PdfPageImage(const QString& pdf, int page, int dpi, const QString& workFolder);

} // namespace officereader
