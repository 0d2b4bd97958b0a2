#pragma once

#include <QString>
#include <QStringList>

// Reads a text file for import as whole physical lines (line breaks CR LF, LF
// or CR). The encoding: UTF-16 LE or BE by its mark, UTF-8 (with or without a
// mark) when the bytes are valid UTF-8, else Windows-1252. The file is only
// read. Returns false with a message when it cannot be opened or is too big.
bool ReadCsvTextFile(const QString& path, QStringList& lines, bool& hadMark, QString& error);

// Decodes file bytes as above and splits them into lines.
QStringList DecodeCsvText(const QByteArray& bytes, bool& hadMark);
