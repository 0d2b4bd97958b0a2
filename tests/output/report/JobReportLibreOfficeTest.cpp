/*
 * Builds a job of three parts and one kind of plate, has the engine optimise it, writes the RTF
 * report and lets LibreOffice turn that into plain text, which is then searched for the expected
 * words. The steps depend on each other: one layout is rejected after optimising, the results are
 * recalculated, the job is saved, and the report takes its name from the saved path. Job, report,
 * text and LibreOffice's own profile all land in one temporary folder.
 */
#include "model/CAnulexDoc.h"
#include "output/report/CJobReport.h"
#include "output/report/CRingsOutputItems.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The inner diameter decides the kind of part: above zero gives a ring, zero gives a disc. Flange
// (300, 150) is a ring, Blank (100, 0) a disc.
void AddPart(CAnulexDoc& doc, const QString& name, double od, double id, int quantity,
             const QString& remarks) {
    doc.AddRing(std::make_unique<CRing>(name, od, id, quantity, QStringLiteral("steel"), 10.0, remarks,
                                        QStringList(), 0.0, id > 0.0 ? EPartKind::Ring : EPartKind::Disc, 0));
}

// A report of a job optimised by the engine, with user texts that RTF would
// otherwise take as its own syntax, converted to text by LibreOffice (the
// office suite that prints reports; without it the test is skipped).
TEST(JobReportLibreOfficeTest, ReportOfAnOptimisedJobOpensInLibreOffice) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "no soffice";
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("ANULEX_KEEP_RENDER"));

    CAnulexDoc doc;
    AddPart(doc, QStringLiteral("Flange"), 300.0, 150.0, 9, QStringLiteral("{brace} back\\slash"));
    AddPart(doc, QStringLiteral("Washer"), 120.0, 60.0, 6, QString::fromUtf8("café €5"));
    AddPart(doc, QStringLiteral("Blank"), 100.0, 0.0, 5, QString());
    doc.AddStock(std::make_unique<CStock>(QStringLiteral("Sheet"), 1200.0, 800.0, 5, QStringLiteral("rack 2"),
                                          QString(), 10.0, QStringLiteral("steel"), QStringList(), 40.0, 10.0,
                                          10.0, 10.0, 10.0, 0));
    doc.GetJob().GetSetting().SetProject(QStringLiteral("Pump {housing}"));
    // At least two layouts are needed: the last one is rejected below, and an accepted one must
    // remain to give the report a parts table.
    ASSERT_GT(doc.Optimize(), 1);
    // A rejected layout keeps its page and picture in the report.
    const int layouts = doc.GetJob().GetResult().GetLayoutCount();
    doc.GetJob().GetResult().GetLayoutAt(layouts - 1)->SetAccepted(false);
    doc.RecalculateResults();
    doc.GetStockCostFlag() = true;
    const QString jobPath = dir.filePath(QStringLiteral("pump.anj"));
    // The job must be on disk before reporting, because ShowRtfOutput refuses a job whose file
    // does not exist.
    ASSERT_TRUE(doc.Save(jobPath).Ok());
    doc.SetPathName(jobPath);

    CRingsOutputItems items;
    items.AddItems();
    for (int i = 0; i < items.GetItemCount(); ++i)
        items.GetItemAt(i).pageBreak = 1;
    CReportInputs inputs;
    inputs.tempFolder = dir.filePath(QStringLiteral("Temp"));
    ASSERT_TRUE(QDir().mkpath(inputs.tempFolder));
    ASSERT_TRUE(ShowRtfOutput(doc, items, inputs));

    QProcess office;
    // A profile folder of its own keeps an already running LibreOffice from taking over the
    // conversion. The output keeps the base name, so pump.rtf becomes pump.txt.
    office.start(soffice,
                 {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                  QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir.path(),
                  JobReportPath(jobPath)});
    ASSERT_TRUE(office.waitForFinished(180000));
    QFile text(dir.filePath(QStringLiteral("pump.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << office.readAllStandardError().toStdString();
    // The text export shows runs of blanks with narrow spaces; compare words.
    const QString shown = QString::fromUtf8(text.readAll()).remove(QChar(0x2006)).simplified();
    for (const char* expected :
         {"Anulex RTF Report", "Project Details", "Pump {housing}", "Stock Details", "Rings Details",
          "Disc Details", "Summary Of Optimization", "Stock Used Details", "Rings Nested Details",
          "Discs Nested Details", "Layout Summary Details", "Layout Details: 1 Of", "Rings Details In Layout",
          "{brace} back\\slash", "café €5", "Total Cost:"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
    // arg() replaces both markers at once: three layouts give "Layout Details: 3 Of 3". This is
    // the rejected layout, so its heading has to be there too.
    EXPECT_TRUE(shown.contains(QStringLiteral("Layout Details: %1 Of %1").arg(layouts)));
    // Accepted layouts each have a parts table; the rejected one has none.
    EXPECT_EQ(shown.count(QStringLiteral("Rings Details In Layout")), layouts - 1);
}

} // namespace
