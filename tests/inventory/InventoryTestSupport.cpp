/*
 * Moves whole files between disk and memory for the tests, and converts between Qt byte arrays and
 * the byte vectors that the databases load from.
 */
#include "InventoryTestSupport.h"

#include <QFile>

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray ReadFixture(const char* name) {
    return ReadBytes(QStringLiteral(ANULEX_TEST_DATA "/") + QString::fromLatin1(name));
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

std::vector<std::uint8_t> ToVector(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}
