#pragma once

#include <QString>
#include <QStringList>

// Reading the program's two help files as their tests need: the files are
// our own, written by hand in plain HTML, so simple patterns find their parts.
QString ProgramFilesFolder();
QString ReadProgramFile(const QString& name);

// Every value of `attribute` on the elements `tag` (e.g. "img", "src").
QStringList AttributeValues(const QString& html, const QString& tag, const QString& attribute);
// The src and alt attributes of every img element, in file order.
struct HelpImage {
    QString src;
    QString alt;
};
QList<HelpImage> Images(const QString& html);
// Every anchor a link can reach: id attributes and named anchors.
QStringList AnchorNames(const QString& html);
// The text (tags removed, blanks folded) of the heading with id `id`, and
// its level (1-6; 0 when there is no such heading).
QString HeadingText(const QString& html, const QString& id, int* level = nullptr);
// The text of an HTML fragment as a reader sees it: tags removed, the
// entities the files use replaced, blanks folded.
QString HelpPlainText(const QString& html);
// The HTML of the section whose heading has id `id`, up to the next heading
// of its level or above; empty when there is no such heading.
QString SectionHtml(const QString& html, const QString& id);
QString SectionPlainText(const QString& html, const QString& id);
// The texts of every heading of level 2 and 3.
QStringList SectionHeadings(const QString& html);
