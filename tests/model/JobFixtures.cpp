/*
 * Finds job-file fixtures in the folder compiled in as ANULEX_TEST_DATA and reads them whole as
 * bytes.
 */
#include "JobFixtures.h"

#include <QFile>

QString FixturePath(const QString& name) {
    return QStringLiteral(ANULEX_TEST_DATA "/") + name;
}

std::vector<std::uint8_t> ReadFixture(const QString& name) {
    QFile file(FixturePath(name));
    // A file that cannot be opened looks like an empty one, so callers check for empty bytes where
    // it matters.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
