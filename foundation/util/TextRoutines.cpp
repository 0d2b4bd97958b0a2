/*
 * Splits, joins, filters and formats texts, keeping no state between calls. SplitString,
 * CountSplitParts and SplitLeadingParts all run the one walker, WalkSplitParts, and differ only in
 * the callback they hand it. Their results agree as long as the splitting rules stay in that
 * walker.
 */
#include "foundation/util/TextRoutines.h"

#include "foundation/numeric/NumberText.h"

#include <algorithm>

namespace {

QString TrimLeft(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

void CollapseWhitespace(QString& text) {
    const QString src = TrimLeft(text);
    QString out;
    out.reserve(src.size());
    // Starts false because TrimLeft has already removed a leading run; the first white-space
    // character met is therefore kept.
    bool inRun = false;
    for (QChar c : src) {
        const bool space = c.isSpace();
        if (!space || !inRun)
            out.append(c);
        inRun = space;
    }
    text = out;
}

namespace {

// The parts SplitString gives, handed to `take` in order until it answers
// false; -1 for a blank text (nothing walked), else the number handed over.
// One walk along the text: a line of a million fields costs a million small
// pieces, never a copy of the rest of the line for each field.
template <typename Take>
qsizetype WalkSplitParts(const QString& text, const QString& separator, bool trim, Take&& take) {
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return -1;
    // Never empty from here on, so every match moves `from` forward and the loop below ends.
    const QString sep = separator.isEmpty() ? QStringLiteral(",") : separator;
    if (sep == QLatin1String(" "))
        CollapseWhitespace(rest);
    // The view points into `rest`, so it must be taken after the collapse, which replaces that
    // string.
    const QStringView view(rest);
    qsizetype count = 0;
    qsizetype from = 0;
    qsizetype at;
    // With ",", the text "a,,b," hands over "a", "" and "b"; the empty rest after the last comma
    // is dropped, giving 3.
    while ((at = view.indexOf(sep, from, Qt::CaseSensitive)) >= 0) {
        const QStringView part = view.sliced(from, at - from);
        ++count;
        if (!take(trim ? part.trimmed() : part))
            return count;
        from = at + sep.size();
    }
    // The last part is trimmed whatever `trim` says. The answer of `take` no longer matters here,
    // since nothing follows.
    const QStringView last = view.sliced(from).trimmed();
    if (!last.isEmpty()) {
        ++count;
        take(last);
    }
    return count;
}

} // namespace

int SplitString(const QString& text, QStringList& parts, const QString& separator, bool trim) {
    // Collected apart from `parts`, so the caller's list is replaced only once the text is known
    // not to be blank.
    QStringList found;
    const qsizetype count = WalkSplitParts(text, separator, trim, [&found](QStringView part) {
        found.append(part.toString());
        return true;
    });
    if (count < 0)
        return 0;
    parts = std::move(found);
    return static_cast<int>(count);
}

int CountSplitParts(const QString& text, const QString& separator) {
    const qsizetype count = WalkSplitParts(text, separator, false, [](QStringView) { return true; });
    // The walker's -1 for a blank text becomes 0 parts.
    return static_cast<int>(std::max<qsizetype>(count, 0));
}

QStringList SplitLeadingParts(const QString& text, const QString& separator, int maxParts) {
    QStringList parts;
    // The callback appends before it compares, so without this check a limit of 0 would still give
    // one part.
    if (maxParts <= 0)
        return parts;
    WalkSplitParts(text, separator, false, [&parts, maxParts](QStringView part) {
        parts.append(part.toString());
        return parts.size() < maxParts;
    });
    return parts;
}

QString JoinStrings(const QStringList& parts, const QString& separator) {
    const QString sep = separator.isEmpty() ? QStringLiteral(",") : separator;
    QString out;
    // Taken by value because the NUL replacement changes the string; the caller's list stays as it
    // is.
    for (QString part : parts) {
        part.replace(QChar(u'\0'), QChar(u' '));
        out += part.trimmed();
        out += sep;
    }
    return out;
}

void JoinLines(const QStringList& lines, QString& out) {
    out.clear();
    for (const QString& line : lines) {
        out += line;
        out += QChar(u'\n');
    }
}

int FindStringInArray(const QString& text, const QStringList& list) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i) == text)
            return static_cast<int>(i);
    return -1;
}

bool IsNameInArray(const QString& name, const QStringList& list, bool ignoreCase, int skipIndex) {
    const QString wanted = name.trimmed();
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The default of -1 equals no index, so nothing is skipped then.
        if (i == skipIndex)
            continue;
        if (list.at(i).trimmed().compare(wanted, cs) == 0)
            return true;
    }
    return false;
}

QString KeepDigitsAndPoint(const QString& text) {
    QString out;
    // Signs and commas are dropped but every point stays: "v1.2.3" gives "1.2.3".
    for (QChar c : TrimLeft(text))
        if ((c >= QChar(u'0') && c <= QChar(u'9')) || c == QChar(u'.'))
            out.append(c);
    return out;
}

QString KeepLetters(const QString& text) {
    QString out;
    for (QChar c : TrimLeft(text))
        if (c.isLetter())
            out.append(c);
    return out;
}

QString ExtractCharRange(const QString& text, int from, int to) {
    if (to < from)
        return text;
    // Turns the position counted from 1 into an index: 2 to 4 of "abcdef" gives index 1 and length
    // 3, "bcd".
    const qsizetype first = from < 1 ? 0 : from - 1;
    return text.mid(first, static_cast<qsizetype>(to) - first);
}

QString FormatFixed(double x, int width, int decimals) {
    // A width that the decimals alone would fill is dropped: width 3 with 3 decimals is formatted
    // with width 0.
    const int w = decimals >= width ? 0 : width;
    return QString::fromStdString(FormatFixedC(x, w, decimals));
}

QString FormatInt(long long n, int width) {
    return QString::fromStdString(FormatIntC(n, width));
}
