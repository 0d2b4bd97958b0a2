/*
 * Runs poppler's pdftotext and pdftoppm as child processes on a PDF file and turns their output
 * into one string per page or one image; a run that takes over 60 seconds or exits with a non-zero
 * code gives an empty result.
 */
#include "support/PdfPages.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString Tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

bool HavePdfTools() {
    return !Tool("pdftotext").isEmpty() && !Tool("pdftoppm").isEmpty();
}

QStringList PdfPageTexts(const QString& pdfPath) {
    QProcess run;
    run.start(Tool("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\f'));
    // The text ends with a form feed after the last page.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QImage PdfPageImage(const QString& pdfPath, int page, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess run;
    run.start(Tool("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                 QString::number(page), QStringLiteral("-l"), QString::number(page),
                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdfPath, base});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    // With -singlefile the tool writes exactly base plus ".png", with no page number in the name.
    // QImage loads it before dir deletes its folder on return.
    return QImage(base + QStringLiteral(".png"));
}
