#pragma once

#include "foundation/util/Archive.h"

#include <QString>
#include <QStringList>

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
