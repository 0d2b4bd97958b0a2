// Speed of the CSV import on long files: decoding the bytes into lines, and
// importing the lines with every value checked by its field's rule. Both must
// grow linearly with the number of lines (run with 20000 and 200000).
#include "inventory/CsvImportEngine.h"
#include "inventory/CsvTextFile.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray PartsFile(int lines) {
    QByteArray bytes = "Ring;OD;Qty;Remarks\r\n";
    for (int i = 1; i <= lines; ++i)
        bytes += "D" + QByteArray::number(i) + ";" + QByteArray::number(100 + i % 900) + ".5;" +
                 QByteArray::number(i % 50) + ";batch " + QByteArray::number(i / 1000) + "\r\n";
    return bytes;
}

// The rules stand in the order of the columns that PartsFile writes, and columns count from 1, so
// k = 1 gives column 2, the OD, the length rule.
std::vector<CCsvFieldSource> PartFields() {
    const CCsvFieldRule rules[] = {CCsvFieldRule::Text(), CCsvFieldRule::Length(), CCsvFieldRule::Quantity(),
                                   CCsvFieldRule::Text()};
    std::vector<CCsvFieldSource> fields;
    for (int k = 0; k < 4; ++k) {
        CCsvFieldSource f;
        f.column = k + 1;
        f.name = QStringLiteral("F%1").arg(k + 1);
        f.rule = rules[k];
        fields.push_back(std::move(f));
    }
    return fields;
}

void BM_DecodeCsvText(benchmark::State& state) {
    const QByteArray bytes = PartsFile(int(state.range(0)));
    for (auto _ : state) {
        bool mark = false;
        benchmark::DoNotOptimize(DecodeCsvText(bytes, mark));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeCsvText)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ImportCheckedLines(benchmark::State& state) {
    bool mark = false;
    // Decoding happens once, ahead of the loop, so the timing covers the import alone.
    const QStringList lines = DecodeCsvText(PartsFile(int(state.range(0))), mark);
    CCsvLayout layout;
    layout.delimiter = QStringLiteral(";");
    // The first line is taken as headings, not data: 20000 data lines arrive as 20001 lines and
    // must give exactly 20000 rows, which the check in the loop relies on.
    layout.headers = true;
    const std::vector<CCsvFieldSource> fields = PartFields();
    for (auto _ : state) {
        const CCsvImportResult result = ImportCsvLines(lines, layout, fields);
        if (result.rows.size() != state.range(0))
            state.SkipWithError("lines were lost");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportCheckedLines)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
