#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Reading printed PDF files back through poppler's command-line tools, as an
// independent client of what the program printed.

// Whether pdftotext and pdftoppm are at hand.
bool HavePdfTools();
// The text of each page, in page order (empty when the file cannot be read).
QStringList PdfPageTexts(const QString& pdfPath);
// The page (counted from 1) rendered at the resolution, or a null image.
QImage PdfPageImage(const QString& pdfPath, int page, int dpi);
