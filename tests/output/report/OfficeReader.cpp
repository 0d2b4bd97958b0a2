/*
 * Drives two command-line programs, soffice and gs, through one blocking helper and loads the
 * files they write into Qt types. ConvertToPdf comes first: the path it returns is what the page
 * functions take. PdfPageTexts and PdfPageImage go through Ghostscript, while PdfPageCount scans
 * the PDF's bytes itself, which gives a count independent of Ghostscript. Failures come back as an
 * empty string, list or image, or as -1, not as exceptions.
 */
#include "OfficeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace officereader {

namespace {

// Three minutes for each process, since Run blocks its caller until the program ends.
constexpr int kTimeoutMs = 180000;

// Succeeds only when the program ended in time, did not crash and returned 0. A program that
// cannot be started fails in waitForFinished, and `error` then holds whatever stderr gave,
// possibly nothing.
bool Run(const QString& program, const QStringList& arguments, QString* error = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool ok = process.waitForFinished(kTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (!ok && error != nullptr)
        *error = QString::fromLocal8Bit(process.readAllStandardError());
    return ok;
}

} // namespace

QString OfficeProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QString GhostscriptProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("gs"));
}

QString ConvertToPdf(const QString& file, const QString& workFolder, QString* error) {
    const QFileInfo info(file);
    // Run's result is dropped on purpose of the check below: the PDF's existence decides the
    // outcome.
    Run(OfficeProgram(),
        {QStringLiteral("-env:UserInstallation=file://") + QDir(workFolder).filePath(QStringLiteral("lo")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
         QStringLiteral("--outdir"), info.absolutePath(), info.absoluteFilePath()},
        error);
    // completeBaseName cuts only the last suffix, so "a.b.rtf" is looked for as "a.b.pdf".
    const QString pdf =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
    return QFileInfo::exists(pdf) ? pdf : QString();
}

int PdfPageCount(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps the page tree's "/Type /Pages" nodes out of the count, while "/Type
    // /Page/Parent" still matches.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 maps each byte to one character, so binary streams cannot upset the decoding.
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// Ghostscript hands the "fi" and "fl" ligatures of LibreOffice's PDF back as
// these two CJK code points each; they are put back as the letters.
QString WithoutLigatureCodes(QString text) {
    text.replace(QChar(0x6600), QLatin1Char('f'));
    text.replace(QChar(0x6900), QLatin1Char('i'));
    text.replace(QChar(0x6C00), QLatin1Char('l'));
    return text;
}

QStringList PdfPageTexts(const QString& pdf, const QString& workFolder) {
    // The folder is removed on return, so each page has to be read before that.
    QTemporaryDir out(QDir(workFolder).filePath(QStringLiteral("text-XXXXXX")));
    const QString pattern = out.filePath(QStringLiteral("page-%03d.txt"));
    QStringList pages;
    if (!Run(GhostscriptProgram(), {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"),
                                    QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                                    QStringLiteral("-sDEVICE=txtwrite"), QStringLiteral("-o"), pattern, pdf}))
        return pages;
    // Ghostscript numbers its files from 1; the first missing number ends the list.
    for (int i = 1;; ++i) {
        QFile page(out.filePath(QString::asprintf("page-%03d.txt", i)));
        if (!page.open(QIODevice::ReadOnly))
            break;
        QString text = WithoutLigatureCodes(QString::fromUtf8(page.readAll()));
        // Line breaks are not in the class, so the lines of a page stay apart; U+2006 is the
        // six-per-em space.
        static const QRegularExpression blanks(QStringLiteral("[ \\t\\x{2006}]+"));
        text.replace(blanks, QStringLiteral(" "));
        pages.push_back(text);
    }
    return pages;
}

// First and last page are the same number, so one picture is written. It stays in `workFolder`,
// and a later call for the same page number writes to the same name. A failed run gives a null
// image.
QImage PdfPageImage(const QString& pdf, int page, int dpi, const QString& workFolder) {
    const QString png = QDir(workFolder).filePath(QStringLiteral("page-%1.png").arg(page));
    if (!Run(GhostscriptProgram(),
             {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
              QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r%1").arg(dpi),
              QStringLiteral("-dFirstPage=%1").arg(page), QStringLiteral("-dLastPage=%1").arg(page),
              QStringLiteral("-o"), png, pdf}))
        return QImage();
    return QImage(png);
}

} // namespace officereader
