/*
 * Reads a file whole, settles its encoding and cuts the text into lines. Decoding tries the
 * clearest evidence first: a UTF-16 mark, then bytes that decode as UTF-8 without error, then
 * Windows-1252 one byte at a time. Blank lines are kept, so an index in the list is a line number
 * of the file.
 */
#include "inventory/CsvTextFile.h"

#include "foundation/numeric/Archive.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Larger files are not parts lists; refusing them keeps memory bounded.
constexpr qint64 kMaxCsvBytes = 256LL * 1024 * 1024;

QString DecodeUtf16(const QByteArray& bytes, bool bigEndian) {
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a)));
    }
    return text;
}

QString DecodeCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(QChar(Cp1252ToUtf16(static_cast<std::uint8_t>(c))));
    return text;
}

QString Decode(const QByteArray& bytes, bool& hadMark) {
    hadMark = false;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        hadMark = true;
        return DecodeUtf16(bytes, bytes.startsWith("\xFE\xFF"));
    }
    QByteArrayView body(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder runs only when its result is converted to a QString; with auto here, hasError()
    // would be read before any decoding. Stateless makes a sequence cut off at the end count as an
    // error.
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    return DecodeCp1252(bytes);
}

} // namespace

QStringList DecodeCsvText(const QByteArray& bytes, bool& hadMark) {
    const QString text = Decode(bytes, hadMark);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one break; without the extra step an empty line would follow each such line and
        // shift the line numbers.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool ReadCsvTextFile(const QString& path, QStringList& lines, bool& hadMark, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxCsvBytes) {
        error = QStringLiteral("The file \"%1\" is too large to import.").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even after a failure, so this test is what keeps a partly read
    // file from being imported as whole.
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("Cannot read the file \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    lines = DecodeCsvText(bytes, hadMark);
    return true;
}
