#pragma once

#include <QString>

class QIODevice;

// True when the file starts with the 16-bit word FEFF or FFFE. The file is only
// read, so a read-only file is recognised too; a missing file gives false.
bool HasUnicodeBom(const QString& path);
// Drops the byte-order mark (one 16-bit character) of an open file.
void SkipBomChar(QIODevice& file);
// Write the text (UTF-8) or a "\n"; nothing when no file is given.
void WriteFileText(QIODevice* file, const QString& text);
void WriteFileNewLine(QIODevice* file);
