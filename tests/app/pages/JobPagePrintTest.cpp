/*
 * Prints pages of the job view to PDF files and checks what can be read back from them with the
 * poppler tools: texts, page counts and, for the layout drawing, pixels. A test fills the job,
 * makes a page of the sheet active and prints it, since printing takes whichever page is active.
 * Jobs that need a result go through AddResultJob, which optimizes and then makes the view anew.
 * The unit system is shared by the whole program and outlives a test, so tests that change it put
 * the metric one back. Two tests also print under a file size limit, to see that a failed write
 * leaves the earlier file as it was.
 */
#include "app/pages/JobPagePrint.h"

#include "PagesTestApp.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CPartPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CSummaryPage.h"
#include "app/pages/JobPrinting.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/UnitSystem.h"
#include "foundation/util/CCheckedFile.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/DiskFaults.h"
#include "support/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <ostream>
#include <tuple>

namespace {

class JobPagePrintTest : public JobViewTest {
protected:
    void SetUp() override {
        // Tested before the base SetUp, so a skipped test has no view. The skip returns from this
        // function only: a derived SetUp carries on after it and has to ask IsSkipped() itself.
        if (!HavePdfTools())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are needed to read the printed pages";
        JobViewTest::SetUp();
    }
    // The active page printed to a PDF file; the texts of its pages.
    QStringList Print() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
        // The count the printing code reports is held against the pages found in the file, so a
        // page lost or added in writing shows up in whichever test prints.
        const int pages = PrintJobPage(*m_view, QStringLiteral("pumps.anj"), printer);
        const QStringList texts = PdfPageTexts(PdfPath());
        EXPECT_EQ(texts.size(), pages);
        return texts;
    }
    // One fixed name in the test's own temporary folder: a second print in the same test replaces
    // the first.
    QString PdfPath() const { return m_dir.filePath(QStringLiteral("page.pdf")); }
    // Three rings of 250 side by side take 750 of the plate's 1000 length and 250 of its 600
    // width, so one layout holds them, which the "Layout 1 of 1" checks count on. Take the sheet
    // and pages from m_view only after this call, because it makes the view again.
    void AddResultJob() {
        m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("Plate-A"), 1000, 600, 5, QString(), QString(),
                                                m_doc.GetDefaultThickness(), m_doc.GetDefaultMaterial(),
                                                QStringList(), -1.0, 0, 0, 0, 0, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("Flange-B"), 250.0, 100.0, 3,
                                              m_doc.GetDefaultMaterial(), m_doc.GetDefaultThickness(),
                                              QString(), QStringList(), 0.0, EPartKind::Ring, 0));
        // Optimizing comes before MakeView, so the view is built on a document that already has
        // its result.
        ASSERT_EQ(m_doc.Optimize(), 1);
        MakeView();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(JobPagePrintTest, TablePageRunsOverPagesWithItsHeadingsOnEach) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kDisc));
    CSGridWnd& grid = *sheet.DiscPage().Grid();
    // Enough rows to need at least three sheets of paper, so there is a middle page as well as a
    // first and a last one.
    const int rows = 150;
    for (int r = 1; r <= rows; ++r) {
        Type(grid, r, CPartPage::kName, QStringLiteral("Disc-%1").arg(r));
        Type(grid, r, CPartPage::kOd, QString::number(10 + r));
        Type(grid, r, CPartPage::kQty, QStringLiteral("2"));
    }
    const QStringList pages = Print();
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("pumps.anj - Disc Details")));
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("Name"))) << page.left(200).toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("OD")));
    }
    const QString all = pages.join(QLatin1Char('\n'));
    // "Disc-1" also begins "Disc-10" and "Disc-150", so the character after it must be a space or
    // a line end to prove that the first row was printed.
    EXPECT_TRUE(all.contains(QStringLiteral("Disc-1 ")) || all.contains(QStringLiteral("Disc-1\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("Disc-150")));
    // Every row once.
    EXPECT_EQ(all.count(QStringLiteral("Disc-")), rows);
}

TEST_F(JobPagePrintTest, SettingPagePrintsItsFields) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kSetting));
    CSettingPage& page = sheet.SettingPage();
    // Fills just the first empty edit that has no window title; the name must then turn up in
    // print, which shows that typed contents are printed along with the captions.
    for (QLineEdit* edit : page.findChildren<QLineEdit*>())
        if (edit->windowTitle().isEmpty() && edit->text().isEmpty()) {
            edit->setText(QStringLiteral("Northern Pumps"));
            break;
        }
    const QStringList pages = Print();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Settings Details")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Additional Allowance")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Northern Pumps")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Concentric Nesting")));
}

TEST_F(JobPagePrintTest, SummaryPagePrintsItsTotalsAndTables) {
    AddResultJob();
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSummary));
    const QStringList pages = Print();
    ASSERT_EQ(pages.size(), 1);
    // The last two names come from AddResultJob, so the tables must print their rows and not only
    // their headings.
    for (const char* text : {"Overall Utilization %", "Number Of Sheet", "Summary Of Layout",
                             "Summary Of Rings", "Summary Of Stock", "Plate-A", "Flange-B"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
}

TEST_F(JobPagePrintTest, DetailsPagePrintsTheLayoutDrawingAndItsParts) {
    AddResultJob();
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kDetails));
    const QStringList pages = Print();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Layout 1 of 1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Rings in layout")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Flange-B")));
    // The drawing: the plate and the parts in colour across the page.
    const QImage image = PdfPageImage(PdfPath(), 1, 40);
    // Stops here on a page that could not be rendered, rather than failing below on a colour count
    // of zero.
    ASSERT_FALSE(image.isNull());
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The spread between the strongest and weakest channel tells colour from black, white
            // and grey: (128, 128, 128) gives 0 and is passed over, (200, 120, 120) gives 80 and
            // adds one.
            coloured +=
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    // More than a twentieth of the page: an image of 300 by 400 pixels needs over 6000 coloured
    // ones, which a few coloured lines would not reach.
    EXPECT_GT(coloured, image.width() * image.height() / 20);
}

// Printed to a PDF file through the print dialog, the file is made in memory
// and written whole, or an earlier one stays.
TEST_F(JobPagePrintTest, PdfFileIsWrittenWholeOrNotAtAll) {
    AddResultJob();
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kDetails));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath());
    CWriteResult result;
    EXPECT_EQ(PrintJobPageToPdfFile(*m_view, QStringLiteral("pumps.anj"), printer, result), 1);
    EXPECT_TRUE(result.Ok());
    const QStringList pages = PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("pumps.anj - ")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Layout 1 of 1")));
    // The page the printer itself would have made.
    QPrinter direct(QPrinter::HighResolution);
    direct.setOutputFormat(QPrinter::PdfFormat);
    direct.setOutputFileName(m_dir.filePath(QStringLiteral("direct.pdf")));
    ASSERT_EQ(PrintJobPage(*m_view, QStringLiteral("pumps.anj"), direct), 1);
    // Equal image sizes at the same resolution mean the same paper size and orientation; the texts
    // are compared next.
    EXPECT_EQ(PdfPageImage(PdfPath(), 1, 20).size(), PdfPageImage(direct.outputFileName(), 1, 20).size());
    EXPECT_EQ(PdfPageTexts(direct.outputFileName()), pages);

    QFile file(PdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The limit lasts for this block only, so reading back and later writing are not held to
        // it. The PDF must be larger than 1024 bytes for the write to fail.
        const CScopedFileSizeLimit limit(1024);
        EXPECT_EQ(PrintJobPageToPdfFile(*m_view, QStringLiteral("pumps.anj"), printer, result), 0);
    }
    EXPECT_EQ(result.fault, EWriteFault::TooLarge);
    // Opened again by name, so it reads whatever now stands under that name, even if the file had
    // been replaced.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // Nothing creates the folder "gone", so this write fails for want of a folder, and the same
    // result object must now carry the new reason.
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("gone/page.pdf")));
    EXPECT_EQ(PrintJobPageToPdfFile(*m_view, QStringLiteral("pumps.anj"), printer, result), 0);
    EXPECT_EQ(result.reason, QStringLiteral("The folder does not exist."));
}

// The preview draws through the printer without writing anything; printing
// from it to a PDF file goes through the checked writer as well.
TEST_F(JobPagePrintTest, PreviewPrintsItsPdfFileWholeOrSaysWhyNot) {
    AddResultJob();
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kDetails));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath());
    // The widget keeps a pointer to the printer without owning it, so the printer is declared
    // first and destroyed last.
    QPrintPreviewWidget preview(&printer);
    // Serves both the preview and the print: the widget asks for the pages through this signal in
    // either case, with the same printer.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, [this](QPrinter* target) {
        PrintJobPageTo(*m_view, QStringLiteral("pumps.anj"), *target);
    });
    preview.updatePreview();
    EXPECT_EQ(preview.pageCount(), 1);
    EXPECT_FALSE(QFile::exists(PdfPath()));
    preview.print();
    const QStringList pages = PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Layout 1 of 1")));

    QFile file(PdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        const CScopedFileSizeLimit limit(1024);
        preview.print();
    }
    // The messages are not cleared in this test, so the exact list also shows that the preview and
    // the first, successful print reported nothing.
    EXPECT_EQ(m_ui->MessageTexts(),
              QStringList{QDir::toNativeSeparators(PdfPath()) +
                          "\nThe PDF file could not be written. The file would be larger than the system "
                          "allows.\nAn earlier file of this name is unchanged."});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

namespace {

// What each page's printout must show in the units of the moment.
struct UnitCase {
    const char* name;
    const char* units;
};
// The custom case mixes feet, square centimetres and pounds, so a text taken from a purely metric
// or imperial set is noticed.
constexpr UnitCase kUnitCases[] = {
    {"Metric", "MKS"},
    {"Imperial", "FPS"},
    {"Custom", "CUS@Length:ft:2:1@Area:Sqcm:1:1@Weight:lbs:1:1@"},
};
struct PrintedPage {
    const char* name;
    int page;
};
constexpr PrintedPage kPrintedPages[] = {
    {"Stocks", CSSheet::kStocks},   {"Disc", CSSheet::kDisc},       {"Rings", CSSheet::kRings},
    {"Summary", CSSheet::kSummary}, {"Details", CSSheet::kDetails},
};
// GoogleTest finds this by the argument's type, so it has to stay in the namespace of the struct;
// without it a failing case is shown as raw bytes.
void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const PrintedPage& c, std::ostream* os) {
    *os << c.name;
}

// The base is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PagePrintUnitsTest : public JobPagePrintTest,
                           public ::testing::WithParamInterface<std::tuple<PrintedPage, UnitCase>> {
protected:
    void SetUp() override {
        JobPagePrintTest::SetUp();
        if (IsSkipped())
            return;
        // Set before AddResultJob makes the view, so the pages are built in these units.
        CUnitSettings().ApplyUnitSystem(QString::fromLatin1(std::get<1>(GetParam()).units));
        // AddResultJob adds only a ring; without this part the Disc page would have no row to
        // check. It is added first so that the optimizing covers it too.
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("Disc-C"), 100.0, 0.0, 2,
                                              m_doc.GetDefaultMaterial(), m_doc.GetDefaultThickness(),
                                              QString(), QStringList(), 0.0, EPartKind::Disc, 0));
        AddResultJob();
    }
    // GoogleTest runs this after a skipped or failed SetUp as well, so the next test starts in
    // metric units whatever happened here.
    void TearDown() override {
        JobPagePrintTest::TearDown();
        CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    }
};

} // namespace

// Every cell prints as the page shows it: the grid's own text in the units
// and precision of the moment, never the stored base value, and check boxes
// as boxes; the captions of the amounts name the units the page names.
TEST_P(PagePrintUnitsTest, EveryCellPrintsAsThePageShowsIt) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(std::get<0>(GetParam()).page));
    CSPage& page = *sheet.GetActivePage();
    const QString printed = Print().join(QLatin1Char('\n'));
    int cells = 0, boxes = 0, ticked = 0;
    for (const CSGridWnd* grid : page.findChildren<CSGridWnd*>()) {
        // A child of a window that was never shown is not visible but still not hidden, so this
        // leaves out only the grids hidden on purpose.
        if (grid->isHidden())
            continue;
        for (int r = 1; r <= grid->GetRowCount(); ++r)
            for (int c = 1; c <= grid->GetColCount(); ++c) {
                if (grid->IsColHidden(c))
                    continue;
                const CGridStyle style = grid->GetStyleRowCol(r, c);
                if (IsCheckBoxControl(style.GetControl())) {
                    ++boxes;
                    ticked += style.GetValue() == QLatin1String("1");
                    continue;
                }
                const QString shown = grid->GetControlText(r, c).trimmed();
                const QString stored = grid->GetValueRowCol(r, c).trimmed();
                if (shown.isEmpty())
                    continue;
                ++cells;
                EXPECT_TRUE(printed.contains(shown))
                    << "row " << r << " col " << c << ": " << shown.toStdString();
                // A stored base value long enough not to occur by chance.
                if (stored != shown && stored.size() >= 6) {
                    // A short stored text such as "250" could occur in another cell or a total, so
                    // only texts of six characters or more that differ from the shown one are
                    // required to be absent.
                    EXPECT_FALSE(printed.contains(stored)) << stored.toStdString();
                }
            }
    }
    // Keeps the test from passing on empty tables, where the loops would check nothing.
    EXPECT_GT(cells, 3);
    // U+2611 is the ticked box and U+2610 the empty one: five boxes with two ticked must print two
    // and three. A page without check boxes must print neither.
    EXPECT_EQ(printed.count(QChar(0x2611)), ticked);
    EXPECT_EQ(printed.count(QChar(0x2610)), boxes - ticked);
    // The captions that name a unit; the layout's texts too.
    const QString words = printed.simplified();
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        const QString text = label->text().simplified();
        // A bracket marks a caption that may name a unit. Both sides are simplified, as the PDF
        // text may break or pad a caption differently from the label.
        if (!label->isHidden() && (text.contains(QLatin1Char('[')) || text.contains(QLatin1Char('(')))) {
            EXPECT_TRUE(words.contains(text)) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePrintUnitsTest,
                         ::testing::Combine(::testing::ValuesIn(kPrintedPages),
                                            ::testing::ValuesIn(kUnitCases)),
                         [](const auto& testCase) {
                             // Gives names such as Summary_Imperial; GoogleTest needs them unique
                             // and made of letters, digits and underscores.
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });

TEST_F(JobPagePrintTest, SummaryPrintsTheAmountsUnderTheUnitsOfThePage) {
    CUnitSettings().ApplyUnitSystem(QStringLiteral("FPS"));
    AddResultJob();
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSummary));
    // The cast is unchecked and holds only because the Summary page was made active just above.
    auto& page = static_cast<CSummaryPage&>(*m_view->GetSheet().GetActivePage());
    const QString printed = Print().join(QLatin1Char('\n'));
    // Put back by hand, as this fixture's teardown does not do it. The captions and totals are
    // read after this and must still hold the imperial texts, so the change must not refresh the
    // page.
    CUnitSettings().ApplyUnitSystem(QStringLiteral("MKS"));
    EXPECT_TRUE(printed.contains(page.AreaCaption()->text())) << page.AreaCaption()->text().toStdString();
    EXPECT_TRUE(printed.contains(page.WeightCaption()->text()));
    // Walks the totals by number, which needs the enumerators between these two to stay
    // consecutive.
    for (int f = CSummaryPage::kStockArea; f <= CSummaryPage::kScrapWeight; ++f)
        EXPECT_TRUE(printed.contains(page.TotalField(CSummaryPage::Field(f))->text())) << f;
    // The layout is accepted: its Confirm box prints ticked, not as "1".
    EXPECT_EQ(printed.count(QChar(0x2611)), 1);
}
