// Speed of the grid window on long tables: pasting blocks that add many rows
// (with and without undo), growing the row count, the duplicate check and the
// number-limit check.
#include "foundation/grid/CSGridWnd.h"

#include <QApplication>
#include <QClipboard>
#include <benchmark/benchmark.h>

namespace {
// Benchmarks call this before touching the grid or the clipboard, which need a running
// application. It is built on the first call and shared afterwards. argc and argv are static too,
// because QApplication keeps referring to them for as long as it lives.
QApplication& App() {
    static int argc = 1;
    static char name[] = "grid_bench";
    static char* argv[] = {name, nullptr};
    // A platform already set in the environment wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Tab-separated text with a newline after each row, the last included. The numbers run on across
// rows: Block(2, 3) gives 0, 1, 2 and then 3, 4, 5.
QString Block(int rows, int cols) {
    QString text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            text += QString::number(r * cols + c);
            text += c + 1 < cols ? QLatin1Char('\t') : QLatin1Char('\n');
        }
    }
    return text;
}

void BM_PasteAddingRows(benchmark::State& state) {
    App();
    const int rows = int(state.range(0));
    const bool undo = state.range(1) != 0;
    QGuiApplication::clipboard()->setText(Block(rows, 5));
    for (auto _ : state) {
        // A fresh grid for each pass, since the paste adds rows and a second one would start from
        // a longer table. Making it is part of the measured time.
        CSGridWnd grid;
        grid.SetColCount(5);
        grid.SetRowCount(1);
        grid.SetUndoEnabled(undo);
        grid.SetCurrentCell(1, 1);
        benchmark::DoNotOptimize(grid.PasteAddingRows());
    }
    // Items are cells here: 1000 rows of 5 columns count as 5000 per pass.
    state.SetItemsProcessed(state.iterations() * rows * 5);
}
// The second argument turns undo on, so the two runs of 20000 rows differ only in that.
BENCHMARK(BM_PasteAddingRows)
    ->Args({1000, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SetRowCountMillion(benchmark::State& state) {
    App();
    for (auto _ : state) {
        CSGridWnd grid;
        grid.SetColCount(18);
        grid.SetRowCount(999999);
        benchmark::DoNotOptimize(grid.GetRowCount());
    }
}
BENCHMARK(BM_SetRowCountMillion)->Unit(benchmark::kMillisecond);

void BM_CheckColUnique(benchmark::State& state) {
    App();
    CSGridWnd grid;
    grid.SetColCount(1);
    grid.SetRowCount(int(state.range(0)));
    // The names all differ, so the check meets no duplicate.
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        grid.Model().SetValue(r, 1, QStringLiteral("Part %1").arg(r));
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.CheckColUnique(1, false));
}
BENCHMARK(BM_CheckColUnique)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The number-limit check a page runs on leaving, over a unit-valued length
// column whose every value passes (the whole column is read).
void BM_CheckColNumbers(benchmark::State& state) {
    App();
    CSGridWnd grid;
    grid.SetColCount(1);
    grid.SetRowCount(int(state.range(0)));
    grid.SetColLength(1);
    grid.SetColNumberLimit(1, 1e8);
    // The values stay between 100 and 5099, far below the limit of 1e8: row 4999 gives 5099 and
    // row 5000 gives 100.
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        grid.Model().SetValue(r, 1, QStringLiteral("%1.000000").arg(r % 5000 + 100));
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.CheckColNumbers(1, false));
    // With a single column, items are rows.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckColNumbers)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace
