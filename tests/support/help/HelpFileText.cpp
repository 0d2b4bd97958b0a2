/*
 * Picks text, sections, attributes and headings out of HTML with regular expressions rather than a
 * parser. The patterns expect attribute values in double quotes and no ">" inside a tag. Functions
 * that return readable text pass their match through PlainText, and a part that is not found comes
 * back as an empty string or list.
 */
#include "support/help/HelpFileText.h"

#include <QFile>
#include <QRegularExpression>

namespace {
QString PlainText(QString html) {
    // Tags go before the entities are replaced, or an escaped "&lt;b&gt;" would turn into a tag
    // and vanish.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // "&amp;" must stay last: "&amp;lt;" then ends as the text "&lt;" and is not decoded a second
    // time to "<".
    const struct {
        const char* entity;
        const char* text;
    } entities[] = {{"&gt;", ">"},         {"&lt;", "<"},        {"&quot;", "\""},
                    {"&times;", "\u00d7"}, {"&sup3;", "\u00b3"}, {"&amp;", "&"}};
    for (const auto& e : entities)
        html.replace(QString::fromLatin1(e.entity), QString::fromUtf8(e.text));
    return html.simplified();
}
} // namespace

QString HelpPlainText(const QString& html) {
    return PlainText(html);
}

QString SectionHtml(const QString& html, const QString& id) {
    const QRegularExpression heading(
        QStringLiteral("<h([1-6])\\b[^>]*\\bid=\"%1\"").arg(QRegularExpression::escape(id)));
    const auto match = heading.match(html);
    if (!match.hasMatch())
        return QString();
    // For an h3 the pattern is <h[1-3], so an h4 stays within the section and the next h3, h2 or
    // h1 ends it.
    const QRegularExpression next(QStringLiteral("<h[1-%1]\\b").arg(match.captured(1)));
    // The search starts behind the match, or the heading would end its own section. With no later
    // heading the section runs to the end of the file.
    const auto end = next.match(html, match.capturedEnd());
    return html.mid(match.capturedStart(),
                    (end.hasMatch() ? end.capturedStart() : html.size()) - match.capturedStart());
}

QString SectionPlainText(const QString& html, const QString& id) {
    return PlainText(SectionHtml(html, id));
}

QString ProgramFilesFolder() {
    return QStringLiteral(ANULEX_PROGRAM_FILES);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
QString ReadProgramFile(const QString& name) {
    QFile f(ProgramFilesFolder() + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Tag and attribute go into the pattern unescaped, so pass plain names. Elements without the
// attribute add nothing to the list.
QStringList AttributeValues(const QString& html, const QString& tag, const QString& attribute) {
    const QRegularExpression re(QStringLiteral("<%1\\b[^>]*\\b%2=\"([^\"]*)\"").arg(tag, attribute),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList values;
    for (auto it = re.globalMatch(html); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

QList<HelpImage> Images(const QString& html) {
    const QRegularExpression tag(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QList<HelpImage> images;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QString element = it.next().captured(0);
        const QStringList src = AttributeValues(element, QStringLiteral("img"), QStringLiteral("src"));
        const QStringList alt = AttributeValues(element, QStringLiteral("img"), QStringLiteral("alt"));
        // value(0) gives an empty string for a missing attribute, so an image without alt still
        // gets its entry.
        images.append({src.value(0), alt.value(0)});
    }
    return images;
}

QStringList AnchorNames(const QString& html) {
    const QRegularExpression re(QStringLiteral("\\b(?:id|name)=\"([^\"]*)\""));
    QStringList names;
    for (auto it = re.globalMatch(html); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QString HeadingText(const QString& html, const QString& id, int* level) {
    // The \1 makes the closing tag match the opening level, and the dot takes in line breaks for
    // headings that span lines.
    const QRegularExpression re(
        QStringLiteral("<h([1-6])\\b[^>]*\\bid=\"%1\"[^>]*>(.*?)</h\\1>").arg(QRegularExpression::escape(id)),
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = re.match(html);
    if (level)
        *level = match.hasMatch() ? match.captured(1).toInt() : 0;
    return match.hasMatch() ? PlainText(match.captured(2)) : QString();
}

QStringList SectionHeadings(const QString& html) {
    const QRegularExpression re(QStringLiteral("<h([23])\\b[^>]*>(.*?)</h\\1>"),
                                QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (auto it = re.globalMatch(html); it.hasNext();)
        texts << PlainText(it.next().captured(2));
    return texts;
}
