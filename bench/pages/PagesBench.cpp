// The job pages on big jobs, at 15,000 and 60,000 entries: leaving the Disc
// page (its grid's checks), a visit of the Summary, Disc, Stocks and Details
// pages (each fills its grids), and the stock inventory dialog's table. Every
// step must grow linearly with the entries: the two sizes show it.
#include "app/pages/CAppSettings.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CStockPage.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/grid/CSGridWnd.h"
#include "inventory/CsDefInventory.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "model/CAnulexDoc.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// AddResult fills layouts by this number and BM_SummaryVisit derives the plate count from it, so
// the two stay in step when it changes.
constexpr int kPartsPerLayout = 100;

// Widgets need an application; one for the whole run, never torn down.
void EnsureApp() {
    // QApplication keeps references to argc and argv for its whole life, so they must be static
    // and not locals of this call.
    static int argc = 1;
    static char name[] = "pages_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        // The platform is read when the application is constructed, so it has to be set before
        // that. A value already in the environment wins, for example to watch the windows on a
        // real screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication* const app = new QApplication(argc, argv);
        (void)app;
    }
}

// Names are unique, sizes repeat after 50 entries and remarks change every 1,000: entry 1234 is
// "D1234", 54 across, in "batch 1".
std::unique_ptr<CRing> Disc(int i) {
    return std::make_unique<CRing>(QStringLiteral("D%1").arg(i), 20.0 + i % 50, 0.0, 1,
                                   QStringLiteral("steel"), 10.0, QStringLiteral("batch %1").arg(i / 1000),
                                   QStringList(), 0.0, EPartKind::Disc, 0);
}

// The prefix R keeps ring names apart from disc names, and outer sizes of 80 to 129 never equal
// those of the discs, 20 to 69.
std::unique_ptr<CRing> Ring(int i) {
    return std::make_unique<CRing>(QStringLiteral("R%1").arg(i), 80.0 + i % 50, 40.0, 2,
                                   QStringLiteral("steel"), 10.0, QString(), QStringList(), 0.0,
                                   EPartKind::Ring, 0);
}

std::unique_ptr<CStock> Plate(int i, int quantity) {
    return std::make_unique<CStock>(QStringLiteral("P%1").arg(i), 3000.0, 1500.0, quantity, QString(),
                                    QString(), 10.0, QStringLiteral("steel"), QStringList(), -1.0, 0.0, 0.0,
                                    0.0, 0.0, 0);
}

// `entries` discs, each placed once, in layouts of kPartsPerLayout on plate P0.
void AddResult(CAnulexDoc& doc, int entries) {
    // The stock for plate P0 and the discs 0 to entries - 1 must already be in the document, as
    // the layouts refer to them by index. 15,000 entries give 150 layouts; the inner loop's second
    // condition cuts the last one short when entries is no multiple of 100.
    for (int first = 0; first < entries; first += kPartsPerLayout) {
        CPatternRingArray parts;
        for (int k = 0; k < kPartsPerLayout && first + k < entries; ++k)
            parts.push_back(std::make_unique<CPatternRing>(10.0 + 20.0 * k, 10.0, first + k));
        doc.GetJob().GetResult().AddLayout(
            std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 1, std::move(parts), true));
    }
    // Once after all layouts, since the derived counts cover the whole result; doing it per layout
    // would repeat that work for each of them.
    doc.RecalculateResults();
}

// The pages offer the materials of an inventory: one over an empty folder.
struct EmptyInventory {
    // Declared before previous, whose initialiser already needs the folder's path.
    QTemporaryDir folder;
    std::unique_ptr<CsInventory> previous = InstallInventory(std::make_unique<CsDefInventory>(folder.path()));
    // The body runs before the members are destroyed, so the old inventory is back in place while
    // the temporary folder still exists.
    ~EmptyInventory() { InstallInventory(std::move(previous)); }
};

// A job window over a job, with a private profile, an empty inventory and
// every message box answered by the fake.
struct JobWindow {
    // The order matters: the profile, the fake services and the inventory are in place before the
    // document, settings and view are created, and the view, built on doc and settings, is
    // destroyed first.
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    EmptyInventory inventory;
    CAnulexDoc doc;
    CAppSettings settings;
    std::unique_ptr<CJobView> view;

    // Call this after the job is filled and before Show, which uses the view. Showing the window
    // and handling its events here keeps the first layout and painting out of the timed loops.
    void Open() {
        view = std::make_unique<CJobView>(doc, settings);
        view->OnInitialUpdate();
        view->resize(1000, 700);
        view->show();
        QApplication::processEvents();
    }
    // The cast is not checked, so Page must be the class of the page at that index, such as
    // CDiscPage with CSSheet::kDisc.
    template <typename Page>
    Page& Show(int index) {
        view->GetSheet().SetActivePage(index);
        return static_cast<Page&>(*view->GetSheet().GetPage(index));
    }
};

// The N set here is what Complexity(oN) fits the times against; without it the two sizes could not
// be compared as a growth rate.
void SetSize(benchmark::State& state, int entries) {
    state.SetComplexityN(entries);
    state.counters["entries"] = entries;
}

// Discs and a quarter as many rings: each disc row's name is checked
// against every ring.
void BM_LeaveDiscPage(benchmark::State& state) {
    // Comes before JobWindow in every benchmark, because widgets cannot be created without an
    // application.
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    JobWindow w;
    w.doc.AddStock(Plate(0, 10));
    for (int i = 0; i < n; ++i) {
        w.doc.AddRing(Disc(i));
        // 15,000 discs bring 3,750 rings. Comparing every pair would be some 56 million steps, and
        // 16 times that at 60,000 discs, where linear work grows only 4 times.
        if (i % 4 == 0)
            w.doc.AddRing(Ring(i));
    }
    w.Open();
    CDiscPage& page = w.Show<CDiscPage>(CSSheet::kDisc);
    // The argument true takes the grid's contents over with their checks, as on leaving the page;
    // false, in the visit benchmarks, fills the page from the job.
    for (auto _ : state)
        benchmark::DoNotOptimize(page.DoDataExchange(true));
    // N counts the discs alone. The rings grow by the same factor, so the fit keeps its shape.
    SetSize(state, n);
}
BENCHMARK(BM_LeaveDiscPage)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_DiscPageVisit(benchmark::State& state) {
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    JobWindow w;
    w.doc.AddStock(Plate(0, 10));
    for (int i = 0; i < n; ++i)
        w.doc.AddRing(Disc(i));
    w.Open();
    CDiscPage& page = w.Show<CDiscPage>(CSSheet::kDisc);
    // The page was activated before the loop, so the time is that of refilling it, without the
    // switch between pages.
    for (auto _ : state)
        page.DoDataExchange(false);
    SetSize(state, n);
}
BENCHMARK(BM_DiscPageVisit)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_SummaryVisit(benchmark::State& state) {
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    JobWindow w;
    // One plate more than the layouts need: 15,000 entries make 150 layouts and get 151 plates.
    w.doc.AddStock(Plate(0, n / kPartsPerLayout + 1));
    for (int i = 0; i < n; ++i)
        w.doc.AddRing(Disc(i));
    AddResult(w.doc, n);
    w.Open();
    CSummaryPage& page = w.Show<CSummaryPage>(CSSheet::kSummary);
    for (auto _ : state)
        page.DoDataExchange(false);
    SetSize(state, n);
}
BENCHMARK(BM_SummaryVisit)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One layout holding every entry once: the parts table lists them all.
void BM_DetailsVisit(benchmark::State& state) {
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    JobWindow w;
    w.doc.AddStock(Plate(0, 1));
    // Disc i and its placed part are added in the same pass, so the part's index i matches the
    // entry's position in the document. Positions go in rows of 140: i = 141 lies at 30, 30.
    CPatternRingArray parts;
    for (int i = 0; i < n; ++i) {
        w.doc.AddRing(Disc(i));
        parts.push_back(std::make_unique<CPatternRing>(10.0 + 20.0 * (i % 140), 10.0 + 20.0 * (i / 140), i));
    }
    w.doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&w.doc.GetJob(), w.doc.GetStockAt(0), 1, std::move(parts), true));
    // The layout was added directly, so the derived counts must be brought up to date before the
    // view opens and shows them.
    w.doc.RecalculateResults();
    w.Open();
    CDetailsPage& page = w.Show<CDetailsPage>(CSSheet::kDetails);
    for (auto _ : state)
        page.DoDataExchange(false);
    SetSize(state, n);
}
BENCHMARK(BM_DetailsVisit)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_StockPageVisit(benchmark::State& state) {
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    JobWindow w;
    // A job of plates alone, with quantities cycling from 1 to 7; no parts or results are needed
    // for this page.
    for (int i = 0; i < n; ++i)
        w.doc.AddStock(Plate(i, 1 + i % 7));
    w.Open();
    CStockPage& page = w.Show<CStockPage>(CSSheet::kStocks);
    for (auto _ : state)
        page.DoDataExchange(false);
    SetSize(state, n);
}
BENCHMARK(BM_StockPageVisit)
    ->Arg(15000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

std::vector<CsStockRec> InventoryRecords(int n) {
    std::vector<CsStockRec> records;
    for (int i = 0; i < n; ++i) {
        CsStockRec s;
        // Ids start at 1 and have no gaps, so the highest one is n; BM_StockInventoryTable sets
        // lastId to match.
        s.id = i + 1;
        s.name = QStringLiteral("S%1").arg(i);
        s.length = 3000.0f;
        s.width = 1500.0f;
        s.quantity = static_cast<std::uint16_t>(1 + i % 9);
        s.material = QStringLiteral("steel");
        s.thickness = 10.0f;
        records.push_back(s);
    }
    return records;
}

// Plates taken from the inventory into a Stocks page that holds as many.
void BM_StockImportFromInventory(benchmark::State& state) {
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    const std::vector<CsStockRec> records = InventoryRecords(n);
    JobWindow w;
    for (int i = 0; i < n; ++i)
        w.doc.AddStock(Plate(i, 1));
    w.Open();
    CStockPage& page = w.Show<CStockPage>(CSSheet::kStocks);
    for (auto _ : state) {
        // Refilling the page from the job gives each import the same starting rows, and the paused
        // clock leaves only the import itself in the time.
        state.PauseTiming();
        page.DoDataExchange(false);
        state.ResumeTiming();
        page.ImportStockRecords(records);
    }
    SetSize(state, n);
}
BENCHMARK(BM_StockImportFromInventory)
    ->Arg(15000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_StockInventoryTable(benchmark::State& state) {
    EnsureApp();
    const int n = static_cast<int>(state.range(0));
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CsStockDb stock;
    stock.records = InventoryRecords(n);
    stock.lastId = n;
    // The dialog is declared after the stock it works on and so is destroyed before it.
    CStockEditDlg dlg(stock, true);
    dlg.EnsureInitialized();
    dlg.show();
    QApplication::processEvents();
    // Initialising, showing and the first painting are done by now, so each iteration measures one
    // refill of the table with all n records.
    for (auto _ : state)
        dlg.FillGrid();
    SetSize(state, n);
}
BENCHMARK(BM_StockInventoryTable)
    ->Arg(15000)
    ->Arg(60000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
