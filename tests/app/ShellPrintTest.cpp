/*
 * Triggers the print and preview commands on a main frame whose printer writes to a PDF file, then
 * reads the text of that file back to see what was printed. A second fixture starts the
 * application with a print switch and follows each job to the file named for it. An answer to a
 * modal dialog has to be queued before the command is triggered, because the trigger returns only
 * after the dialog has closed. The tests that read pages skip themselves when the PDF tools are
 * absent.
 */
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "support/PdfPages.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class ShellPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        // The job opened from a file holds one plate, shown on the Stocks page.
        bed.App()->GetDocManager().OpenDocumentFile(bed.WriteJobFile(QStringLiteral("print.anj")));
        // Refreshed by hand because the tests use the commands at once, and triggering a disabled
        // QAction does nothing.
        frame->UpdateMenus();
        QPrinter& printer = bed.App()->GetPrintSetup().Printer();
        // The tests change the application's own printer object, so the commands under test print
        // to the file without being told about it.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
    }
    QString PdfPath() const { return bed.WorkFolder() + QStringLiteral("/printed.pdf"); }

    ShellTestBed bed;
    CMainFrame* frame = nullptr;
};

// Runs `answer` on the modal dialog that the next command opens.
template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> answer) {
    // The zero timer fires inside the dialog's own event loop, after this function has returned;
    // hence the answer is captured by copy.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog of the expected kind";
        answer(*dialog);
    });
}

} // namespace

TEST_F(ShellPrintTest, PrintCommandsAreOfferedWithAJob) {
    for (int command : {AppId::kFilePrint, AppId::kFilePrintPreview, AppId::kFilePrintSetup})
        EXPECT_TRUE(frame->Action(command)->isEnabled()) << command;
    EXPECT_EQ(frame->Action(AppId::kFilePrint)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST_F(ShellPrintTest, PrintSendsTheActivePageToAPdfFileWithoutAPrinter) {
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are needed to read the printed pages";
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    frame->Action(AppId::kFilePrint)->trigger();
    const QStringList pages = PdfPageTexts(PdfPath());
    // Fatal on purpose, since pages[0] is read next.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("print.anj - Stock Details"))) << pages[0].toStdString();
    for (const char* text : {"Default Material:", "Name", "Length", "Plate A", "2000"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
}

TEST_F(ShellPrintTest, CancelledPrintWritesNothing) {
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    frame->Action(AppId::kFilePrint)->trigger();
    // SetUp only names the file, so finding it here would mean that the cancelled command had
    // printed.
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

TEST_F(ShellPrintTest, PreviewShowsThePagesThatPrintSends) {
    if (!HavePdfTools())
        GTEST_SKIP() << "poppler-utils are needed to read the printed pages";
    // No page count equals -1, so the comparison below also fails if the dialog never came up.
    int previewed = -1;
    WhenModal<QPrintPreviewDialog>([&previewed](QPrintPreviewDialog& dialog) {
        auto* widget = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(widget, nullptr);
        // Generates the pages now; pageCount() counts only generated pages, and the timer may run
        // before the preview has been drawn.
        widget->updatePreview();
        previewed = widget->pageCount();
        // Printing from the preview sends the same pages to the printer.
        widget->print();
        dialog.reject();
    });
    frame->Action(AppId::kFilePrintPreview)->trigger();
    const QStringList pages = PdfPageTexts(PdfPath());
    EXPECT_EQ(previewed, pages.size());
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Stock Details")));
}

TEST_F(ShellPrintTest, ToolBarPicturesAreFourteenDistinctOnesInThreeForms) {
    QToolBar* bar = frame->ToolBar();
    // actions() counts separators too, but the null check below would fail on one without an icon,
    // so all 14 must be pictures.
    ASSERT_EQ(bar->actions().size(), 14);
    QList<QImage> normals;
    for (QAction* action : bar->actions()) {
        const QIcon icon = action->icon();
        const QImage normal = icon.pixmap(32, 32, QIcon::Normal).toImage();
        const QImage hot = icon.pixmap(32, 32, QIcon::Active).toImage();
        const QImage greyed = icon.pixmap(32, 32, QIcon::Disabled).toImage();
        ASSERT_FALSE(normal.isNull()) << action->text().toStdString();
        // Counts pixels that are not fully transparent: of the 1024 in a 32 by 32 picture, more
        // than 150 (about 15 percent) must be drawn.
        int drawn = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x)
                drawn += qAlpha(normal.pixel(x, y)) > 0;
        EXPECT_GT(drawn, 150) << action->text().toStdString();
        EXPECT_NE(normal, hot) << action->text().toStdString();
        EXPECT_NE(normal, greyed) << action->text().toStdString();
        // Holds only the earlier pictures, as the current one is added after the loop; 14 pictures
        // make 91 comparisons.
        for (const QImage& other : normals)
            EXPECT_NE(normal, other) << action->text().toStdString();
        normals.push_back(normal);
    }
}

namespace {

// The program started to print job files: no printer is installed here, so
// each job goes to the PDF file the user names.
class PrintSwitchTest : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so the application is not started with
    // the print switch.
    void SetUp() override {
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer is installed: the switch would print on it";
        if (!HavePdfTools())
            GTEST_SKIP() << "poppler-utils are needed to read the printed pages";
    }
    ShellTestBed bed;
};

} // namespace

TEST_F(PrintSwitchTest, PrintsEachJobAndEndsWithoutAWindow) {
    const QString first = bed.WriteJobFile(QStringLiteral("first.anj"));
    const QString second = bed.WriteJobFile(QStringLiteral("second.anj"));
    const QString firstPdf = bed.WorkFolder() + QStringLiteral("/first-out.pdf");
    const QString secondPdf = bed.WorkFolder() + QStringLiteral("/second-out.pdf");
    // Taken in order, one for each job: the second file must hold second.anj.
    bed.ui->saveAnswers = {firstPdf, secondPdf};
    // Starts as true so that the false expected below can only come from StartApp.
    bool started = true;
    bed.StartApp({QStringLiteral("-p"), first, second}, &started);
    EXPECT_FALSE(started) << "the program ends once the jobs are printed";
    // The streamed text is evaluated only on failure, when the list has a front element.
    EXPECT_TRUE(bed.ui->messages.empty()) << bed.ui->messages.front().text.toStdString();
    ASSERT_EQ(bed.ui->saveRequests.size(), 2u);
    // The suggested name is the job's own path with its ending changed, first.anj giving
    // first.pdf.
    EXPECT_EQ(bed.ui->saveRequests[0].initialPath, bed.WorkFolder() + QStringLiteral("/first.pdf"));
    for (const QString& pdf : {firstPdf, secondPdf}) {
        const QStringList pages = PdfPageTexts(pdf);
        ASSERT_EQ(pages.size(), 1) << pdf.toStdString();
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Plate A"))) << pages[0].toStdString();
    }
    EXPECT_TRUE(PdfPageTexts(secondPdf)[0].contains(QStringLiteral("second.anj - Stock Details")));
    CMainFrame* frame = bed.App()->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    // No event loop runs here, so objects waiting in deleteLater() are deleted by hand before the
    // frames are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bed.App()->GetDocManager().Frames().empty());
}

TEST_F(PrintSwitchTest, AJobThatDoesNotReadIsReportedAndNothingPrints) {
    bool started = true;
    bed.StartApp({QStringLiteral("/p"), bed.WorkFolder() + QStringLiteral("/missing.anj")}, &started);
    EXPECT_FALSE(started);
    ASSERT_EQ(bed.ui->messages.size(), 1u);
    // The failed read ends the job before a PDF name is asked for.
    EXPECT_TRUE(bed.ui->saveRequests.empty());
}

TEST_F(PrintSwitchTest, NamingNoFilePrintsNothing) {
    const QString job = bed.WriteJobFile(QStringLiteral("kept.anj"));
    // An empty name stands for a cancelled file dialog: it is asked once and gives no message.
    bed.ui->saveAnswers = {QString()};
    bool started = true;
    bed.StartApp({QStringLiteral("--print"), job}, &started);
    EXPECT_FALSE(started);
    EXPECT_TRUE(bed.ui->messages.empty());
    EXPECT_EQ(bed.ui->saveRequests.size(), 1u);
}
