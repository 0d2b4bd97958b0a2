// Feeds arbitrary file bytes and a default-value expression through the whole
// CSV import: decoding, sampling, detection, preview and the row import with
// its value checks.
#include "inventory/CsvImportEngine.h"
#include "inventory/CsvTextFile.h"

#include <QByteArray>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // The first byte splits the input into the expression and the file.
    const std::size_t exprLength = std::min<std::size_t>(data[0], size - 1);
    const QString exprText =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(exprLength));
    const QByteArray file(reinterpret_cast<const char*>(data + 1 + exprLength),
                          static_cast<qsizetype>(size - 1 - exprLength));

    bool hadMark = false;
    const QStringList lines = DecodeCsvText(file, hadMark);
    const CCsvSample sample = SampleCsvLines(lines);
    CCsvLayout layout;
    if (!AnalyseCsvSample(sample, 2, QChar('.'), layout))
        return 0;
    const QStringList names = CsvColumnNames(lines, layout);
    CsvPreviewRows(lines, layout, static_cast<int>(names.size()));

    std::vector<CCsvFieldSource> fields(3);
    fields[0].column = 1;
    fields[1].column = static_cast<int>(names.size());
    fields[1].rule = CCsvFieldRule::Length();
    fields[2].rule = CCsvFieldRule::Quantity();
    QString error;
    if (fields[2].expression.Parse(exprText, error))
        fields[2].expression.HighestField();
    const CCsvImportResult result = ImportCsvLines(lines, layout, fields);
    CsvRejectedLinesMessage(result.rejected);
    return 0;
}
