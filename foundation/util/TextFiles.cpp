/*
 * Detects and skips a 16-bit byte-order mark, and writes UTF-8 text or line feeds to a device the
 * caller provides.
 */
#include "foundation/util/TextFiles.h"

#include <QFile>
#include <QIODevice>

bool HasUnicodeBom(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    unsigned char b[2];
    if (file.read(reinterpret_cast<char*>(b), 2) != 2)
        return false;
    // File bytes FF FE give 0xFEFF and FE FF give 0xFFFE, so either byte order is recognised.
    const unsigned word = b[0] | (static_cast<unsigned>(b[1]) << 8);
    return word == 0xFEFF || word == 0xFFFE;
}

void SkipBomChar(QIODevice& file) {
    char b[2];
    file.read(b, 2);
}

void WriteFileText(QIODevice* file, const QString& text) {
    if (file)
        file->write(text.toUtf8());
}

void WriteFileNewLine(QIODevice* file) {
    if (file)
        file->write("\n", 1);
}
