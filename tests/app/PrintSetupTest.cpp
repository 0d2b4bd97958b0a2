#include "ShellTestEnvironment.h"
#include "app/CAnulexApp.h"
#include "app/CPrintSetup.h"
#include "output/report/CRtfWriter.h"
#include "output/report/DefaultPrinter.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next page setup dialog: landscape, then OK (or Cancel).
void AnswerPageSetup(bool landscape, bool accept) {
    QTimer::singleShot(0, [landscape, accept] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (landscape) {
            for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
                if (radio->text().contains(QStringLiteral("Landscape")))
                    radio->click();
        }
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

// The width a report gets for the page the job windows are given.
int ReportPageWidth(const CAppSettings& settings) {
    QTemporaryDir dir;
    CRtfWriter writer(dir.filePath(QStringLiteral("r.rtf")), QString(), 0, settings.PrinterPage());
    return writer.PageWidth();
}

} // namespace

TEST(PrintSetup, ChosenPageIsWhatTheReportAsksForTheRun) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed; its page would be taken without setup";
    // Without a printer the report has its own default page.
    EXPECT_EQ(ReportPageWidth(CAppSettings()), CRtfWriter::kDefaultPageWidth);
    // The application's printer: no choice yet, the default page.
    ShellTestBed bed;
    CAnulexApp& app = bed.StartApp();
    CPrintSetup& setup = app.GetPrintSetup();
    const CAppSettings& settings = app.GetSettings();
    EXPECT_EQ(ReportPageWidth(settings), CRtfWriter::kDefaultPageWidth);
    setup.Printer().setPageSize(QPageSize(QPageSize::A4));
    AnswerPageSetup(true, false);
    EXPECT_FALSE(setup.RunPageSetup(nullptr));
    EXPECT_EQ(ReportPageWidth(settings), CRtfWriter::kDefaultPageWidth);

    AnswerPageSetup(true, true);
    EXPECT_TRUE(setup.RunPageSetup(nullptr));
    EXPECT_EQ(setup.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    // A4 across is 11.69 inches; 2.2 inches of unprintable border come off.
    EXPECT_NEAR(ReportPageWidth(settings), (11.69 - 2.2) * 1440, 30);
    // The choice holds for the run: asked again, the same page.
    EXPECT_NEAR(ReportPageWidth(settings), (11.69 - 2.2) * 1440, 30);
}
