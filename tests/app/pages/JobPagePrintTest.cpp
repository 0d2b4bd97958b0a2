#include "app/pages/JobPagePrint.h"

#include "PagesTestApp.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CPartPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/JobPrinting.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/CCheckedFile.h"
#include "model/CRing.h"
#include "model/CStock.h"
#include "support/DiskFaults.h"
#include "support/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

class JobPagePrintTest : public JobViewTest {
protected:
    void SetUp() override {
        if (!HavePdfTools())
            GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are needed to read the printed pages";
        JobViewTest::SetUp();
    }
    // The active page printed to a PDF file; the texts of its pages.
    QStringList Print() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
        const int pages = PrintJobPage(*m_view, QStringLiteral("pumps.anj"), printer);
        const QStringList texts = PdfPageTexts(PdfPath());
        EXPECT_EQ(texts.size(), pages);
        return texts;
    }
    QString PdfPath() const { return m_dir.filePath(QStringLiteral("page.pdf")); }
    void AddResultJob() {
        m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("Plate-A"), 1000, 600, 5, QString(), QString(),
                                                m_doc.GetDefaultThickness(), m_doc.GetDefaultMaterial(),
                                                QStringList(), -1.0, 0, 0, 0, 0, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("Flange-B"), 250.0, 100.0, 3,
                                              m_doc.GetDefaultMaterial(), m_doc.GetDefaultThickness(),
                                              QString(), QStringList(), 0.0, EPartKind::Ring, 0));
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
    EXPECT_TRUE(all.contains(QStringLiteral("Disc-1 ")) || all.contains(QStringLiteral("Disc-1\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("Disc-150")));
    // Every row once.
    EXPECT_EQ(all.count(QStringLiteral("Disc-")), rows);
}

TEST_F(JobPagePrintTest, SettingPagePrintsItsFields) {
    CSSheet& sheet = m_view->GetSheet();
    ASSERT_TRUE(sheet.SetActivePage(CSSheet::kSetting));
    CSettingPage& page = sheet.SettingPage();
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
    ASSERT_FALSE(image.isNull());
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured +=
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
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
    EXPECT_EQ(PdfPageImage(PdfPath(), 1, 20).size(), PdfPageImage(direct.outputFileName(), 1, 20).size());
    EXPECT_EQ(PdfPageTexts(direct.outputFileName()), pages);

    QFile file(PdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        const CScopedFileSizeLimit limit(1024);
        EXPECT_EQ(PrintJobPageToPdfFile(*m_view, QStringLiteral("pumps.anj"), printer, result), 0);
    }
    EXPECT_EQ(result.fault, EWriteFault::TooLarge);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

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
    QPrintPreviewWidget preview(&printer);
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
    EXPECT_EQ(m_ui->MessageTexts(),
              QStringList{QDir::toNativeSeparators(PdfPath()) +
                          "\nThe PDF file could not be written. The file would be larger than the system "
                          "allows.\nAn earlier file of this name is unchanged."});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
