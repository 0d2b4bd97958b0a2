// The CSV import through its real dialogs. Time: the settings dialog over a
// file whose heading has many columns or whose field is very long, from
// reading the file to the imported rows (1x, 4x, 16x: up to a 1 M-column
// heading and a 10 MB quoted field). Memory: the stock inventory dialog's
// import of many rows, as "bytes_per_row", the heap bytes in use that each
// imported row adds while the dialog shows it (the allocator's own count).
#include "foundation/util/Profile.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

void EnsureApp() {
    static int argc = 1;
    static char name[] = "csv_dialog_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication* const app = new QApplication(argc, argv);
        (void)app;
    }
}

std::size_t HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("import.csv"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The settings dialog from its construction (which reads the file) to OK's
// import, with the first three fields mapped to the first three columns.
qsizetype RunSettingsDialog(const QString& path) {
    const QStringList fields = {QStringLiteral("Name"), QStringLiteral("Remark"), QStringLiteral("Qty")};
    CCsvImportSetDlg dlg(fields, fields, QStringLiteral("Import"), path, QStringLiteral("Disc_Csv"), 3);
    dlg.EnsureInitialized();
    // Shown and painted once, as the user sees it before pressing OK.
    dlg.show();
    QApplication::processEvents();
    dlg.accept();
    return dlg.ImportedRows().size();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(62500)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

void BM_SettingsDialogOverAWideHeading(benchmark::State& state) {
    EnsureApp();
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    WriteProfileString(QStringLiteral("Disc_Csv"), QStringLiteral("MappedColumnNos"),
                       QStringLiteral("1::2::3::"));
    const int columns = int(state.range(0));
    QByteArray heading;
    QByteArray data;
    for (int i = 1; i <= columns; ++i) {
        heading += "C" + QByteArray::number(i) + (i < columns ? "," : "\n");
        data += i < columns ? "1," : "1\n";
    }
    QTemporaryDir dir;
    const QString path = WriteFile(dir, heading + data + data);
    for (auto _ : state)
        if (RunSettingsDialog(path) != 2)
            state.SkipWithError("lines were lost");
}
BENCHMARK(BM_SettingsDialogOverAWideHeading)->Apply(Sizes);

// No heading: three data lines of "1,1,...", the largest 2 MB of 1 M fields.
void BM_SettingsDialogOverLongLines(benchmark::State& state) {
    EnsureApp();
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    WriteProfileString(QStringLiteral("Disc_Csv"), QStringLiteral("MappedColumnNos"),
                       QStringLiteral("1::2::3::"));
    QByteArray line;
    for (int i = 1; i <= int(state.range(0)); ++i)
        line += i < state.range(0) ? "1," : "1\n";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, line + line + line);
    for (auto _ : state)
        if (RunSettingsDialog(path) != 3)
            state.SkipWithError("lines were lost");
}
BENCHMARK(BM_SettingsDialogOverLongLines)->Apply(Sizes);

void BM_SettingsDialogOverALongQuotedField(benchmark::State& state) {
    EnsureApp();
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    WriteProfileString(QStringLiteral("Disc_Csv"), QStringLiteral("MappedColumnNos"),
                       QStringLiteral("1::2::3::"));
    const QByteArray line = "A,\"" + QByteArray(10 * int(state.range(0)), 'x') + "\",3\n";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "Name,Remark,Qty\n" + line + line);
    for (auto _ : state)
        if (RunSettingsDialog(path) != 2)
            state.SkipWithError("lines were lost");
}
BENCHMARK(BM_SettingsDialogOverALongQuotedField)->Apply(Sizes);

void BM_StockDialogImportMemory(benchmark::State& state) {
    EnsureApp();
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    WriteProfileString(QStringLiteral("StockDb_Csv"), QStringLiteral("MappedColumnNos"),
                       QStringLiteral("1::2::3::4::5::6::7::8::"));
    const int rows = int(state.range(0));
    QByteArray bytes = "Name,L,W,Qty,Mate,Thick,Cost,Remarks\n";
    for (int i = 1; i <= rows; ++i)
        bytes += "Sheet " + QByteArray::number(i) + ",2500,1250," + QByteArray::number(i % 90) +
                 ",MS,3,1000,batch " + QByteArray::number(i / 100) + "\n";
    QTemporaryDir dir;
    const QString path = WriteFile(dir, bytes);
    const StockCsvImporter importer = [](const CStockCsvRequest& request, QList<QStringList>& imported) {
        CCsvImportSetDlg dlg(request.fieldNames, request.samples, request.title, request.path,
                             request.section, request.minColumns);
        dlg.SetFieldRules(request.rules);
        dlg.EnsureInitialized();
        dlg.accept();
        imported = dlg.ImportedRows();
        return dlg.result() == QDialog::Accepted;
    };
    double perRow = 0.0;
    for (auto _ : state) {
        ui->messageAnswers = {MsgAnswer::Yes};
        ui->openAnswers = {path};
        const std::size_t before = HeapBytesInUse();
        CsStockDb stock;
        CStockEditDlg dlg(stock, false);
        dlg.SetCsvImporter(importer);
        dlg.EnsureInitialized();
        dlg.ImportButton()->click();
        if (stock.records.size() != std::size_t(rows))
            state.SkipWithError("rows were lost");
        perRow = double(HeapBytesInUse() - before) / rows;
    }
    state.counters["bytes_per_row"] = perRow;
}
BENCHMARK(BM_StockDialogImportMemory)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
