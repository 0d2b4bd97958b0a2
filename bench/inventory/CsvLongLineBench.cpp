// Time of the CSV import's steps on one very long line: splitting, guessing
// the delimiter, the preview columns and the import of the line. Each must
// grow linearly with the line's length: the sizes are 1x, 4x and 16x (the
// largest a 2 MB line of 1 M fields, or a 10 MB quoted field).
#include "inventory/CsvImportEngine.h"
#include "inventory/CsvTextFile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFields1x = 62500;

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kFields1x)->Arg(4 * kFields1x)->Arg(16 * kFields1x)->Unit(benchmark::kMillisecond);
}

// "1,1,...": two characters per field.
QString FieldsLine(int fields) {
    QString line;
    line.reserve(2 * fields);
    for (int i = 0; i < fields; ++i)
        line += i + 1 < fields ? QStringLiteral("1,") : QStringLiteral("1");
    return line;
}

// A name, a quoted remark of 10 bytes per field count (10 MB at 16x) and a number.
QString QuotedLine(int fields) {
    return QStringLiteral("A,\"") + QString(10 * fields, u'x') + QStringLiteral("\",3");
}

// Three mapped columns and an expression over the second and the `last`
// field, so the import reads the line to its end.
std::vector<CCsvFieldSource> MappedFields(int last) {
    std::vector<CCsvFieldSource> fields(4);
    const CCsvFieldRule rules[] = {CCsvFieldRule::Text(), CCsvFieldRule::Text(), CCsvFieldRule::Number()};
    for (int k = 0; k < 3; ++k) {
        fields[size_t(k)].column = k + 1;
        fields[size_t(k)].name = QStringLiteral("F%1").arg(k + 1);
        fields[size_t(k)].rule = rules[k];
    }
    QString error;
    fields[3].expression.Parse(QStringLiteral("$SA($2)-$N-$%1").arg(last), error);
    return fields;
}

void BM_SplitLongLine(benchmark::State& state) {
    const QString line = FieldsLine(int(state.range(0)));
    for (auto _ : state) {
        const QStringList parts = SplitCsvLine(line, QStringLiteral(","));
        if (parts.size() != state.range(0))
            state.SkipWithError("fields were lost");
        benchmark::DoNotOptimize(parts);
    }
    state.SetBytesProcessed(state.iterations() * line.size() * 2);
}
BENCHMARK(BM_SplitLongLine)->Apply(Sizes);

// Every candidate delimiter is tried on three lines of a semicolon file, so
// the comma, the colon and the tab split each long line first.
void BM_GuessDelimiterOfLongLines(benchmark::State& state) {
    QString line = FieldsLine(int(state.range(0)));
    line.replace(u',', u';');
    const QStringList lines = {line, line, line};
    for (auto _ : state) {
        CCsvLayout layout;
        AnalyseCsvSample(SampleCsvLines(lines), 3, u'.', layout);
        if (layout.delimiter != QStringLiteral(";"))
            state.SkipWithError("wrong delimiter");
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(BM_GuessDelimiterOfLongLines)->Apply(Sizes);

void BM_PreviewOfLongLines(benchmark::State& state) {
    const QString line = FieldsLine(int(state.range(0)));
    const QStringList lines = {line, line, line, line, line};
    CCsvLayout layout;
    layout.delimiter = QStringLiteral(",");
    layout.headers = true;
    for (auto _ : state) {
        const QStringList names = CsvColumnNames(lines, layout);
        benchmark::DoNotOptimize(CsvPreviewRows(lines, layout, int(names.size())));
    }
}
BENCHMARK(BM_PreviewOfLongLines)->Apply(Sizes);

void BM_ImportLongLines(benchmark::State& state) {
    const QString line = FieldsLine(int(state.range(0)));
    const QStringList lines = {line, line, line};
    CCsvLayout layout;
    layout.delimiter = QStringLiteral(",");
    const std::vector<CCsvFieldSource> fields = MappedFields(int(state.range(0)));
    for (auto _ : state) {
        const CCsvImportResult result = ImportCsvLines(lines, layout, fields);
        if (result.rows.size() != 3)
            state.SkipWithError("lines were lost");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ImportLongLines)->Apply(Sizes);

// The whole road of a file whose one field is huge: decoding, guessing,
// preview and import.
void BM_LongQuotedField(benchmark::State& state) {
    const QString line = QuotedLine(int(state.range(0)));
    const QByteArray bytes = (QStringLiteral("Name,Remark,Qty\n") + line + u'\n' + line + u'\n').toUtf8();
    const std::vector<CCsvFieldSource> fields = MappedFields(3);
    for (auto _ : state) {
        bool mark = false;
        const QStringList lines = DecodeCsvText(bytes, mark);
        CCsvLayout layout;
        AnalyseCsvSample(SampleCsvLines(lines), 3, u'.', layout);
        const QStringList names = CsvColumnNames(lines, layout);
        benchmark::DoNotOptimize(CsvPreviewRows(lines, layout, int(names.size())));
        const CCsvImportResult result = ImportCsvLines(lines, layout, fields);
        if (result.rows.size() != 2)
            state.SkipWithError("lines were lost");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LongQuotedField)->Apply(Sizes);

} // namespace
