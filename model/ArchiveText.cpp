/*
 * Moves Qt texts, text lists and flags through the archive codec; lists go through the single-text
 * functions, so both share the same UTF-16 handling.
 */
#include "model/ArchiveText.h"

void WriteArchiveText(CArchiveWriter& ar, const QString& text) {
    ar.WriteText(text.toStdU16String());
}

// The explicit length keeps embedded zero units, and the result is a copy independent of `units`.
QString TextFromUtf16(const std::u16string& units) {
    return QString(reinterpret_cast<const QChar*>(units.data()), static_cast<qsizetype>(units.size()));
}

QString ReadArchiveText(CArchiveReader& ar) {
    return TextFromUtf16(ar.ReadText());
}

void WriteArchiveTextList(CArchiveWriter& ar, const QStringList& list) {
    ar.WriteCount(static_cast<std::uint32_t>(list.size()));
    for (const QString& text : list)
        WriteArchiveText(ar, text);
}

QStringList ReadArchiveTextList(CArchiveReader& ar) {
    QStringList list;
    // A text takes at least its one length byte.
    const std::uint32_t n = ar.ReadCount(1);
    // A failure stops the loop, so the list can be shorter than the stored count.
    for (std::uint32_t i = 0; i < n && !ar.Failed(); ++i)
        list.append(ReadArchiveText(ar));
    return list;
}

void PadTextList(QStringList& list, int count) {
    while (list.size() < count)
        list.append(QString());
}

void WriteArchiveFlag(CArchiveWriter& ar, bool flag) {
    ar.WriteWord(flag ? 1 : 0);
}

bool ReadArchiveFlag(CArchiveReader& ar) {
    return ar.ReadWord() != 0;
}
