#pragma once

#include "foundation/numeric/Archive.h"

#include <QString>
#include <QStringList>
#include <string>

// UTF-16 units as they are. QString::fromStdU16String takes a leading
// U+FEFF or U+FFFE for a byte-order mark, dropping the one and byte-swapping
// the whole text for the other; a stored or typed text keeps every unit.
QString TextFromUtf16(const std::u16string& units);

// The model's texts on the archive codec.
void WriteArchiveText(CArchiveWriter& ar, const QString& text);
QString ReadArchiveText(CArchiveReader& ar);
// A list of texts: the count, then each text.
void WriteArchiveTextList(CArchiveWriter& ar, const QStringList& list);
QStringList ReadArchiveTextList(CArchiveReader& ar);
// Appends empty texts until the list has `count` entries.
void PadTextList(QStringList& list, int count);
// Booleans stored as words.
void WriteArchiveFlag(CArchiveWriter& ar, bool flag);
bool ReadArchiveFlag(CArchiveReader& ar);
