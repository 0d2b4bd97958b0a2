/*
 * Writes the RTF job report of a small job into a temporary folder and checks the bytes that come
 * back, along with what the fake UI services recorded: files opened, files printed, messages
 * shown. The fixture builds and saves the job; a test then changes the document, the list of
 * report items or the inputs, and Run sends all three through ShowRtfOutput and reads the file
 * back. The report path follows from the document's path, so the job has to be saved under a name
 * before a report can be made. A few tests go below that level and drive CRtfWriter,
 * WriteReportItem or the rows of CJobReport directly.
 */
#include "foundation/install/CRingsInst.h"
#include "foundation/util/Profile.h"
#include "model/CAnulexDoc.h"
#include "model/CCustomColSettingsInfo.h"
#include "output/report/CJobReport.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/CRtfWriter.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"
#include "support/jobs/TestJobs.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// A file that cannot be opened comes back as an empty array and does not fail the test here.
QByteArray ReadRtf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // Line feeds fall only between the writer's pieces; without them a search
    // cannot miss a text the 5000-character rule happened to split.
    return f.readAll().replace('\n', QByteArray());
}

// The size code in front and the \par behind pin the whole heading: "Rings Details" does not match
// the heading "Rings Details In Layout", nor the same words in a table cell.
QByteArray Heading3(const char* text) {
    return QByteArray("\\fs26 ") + text + "\\par";
}

// A saved job: ring "R1" holding disc "D1" on plate "P1" twice, once more on
// a rejected layout.
class JobReportTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works without its
    // folders.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Temp")));
        CJobData& job = doc.GetJob();
        testjobs::MakeRingWithDisc(job);
        // The second, rejected layout; the counts of two pages and two pictures in the tests below
        // include it.
        testjobs::AddLayout(job, job.GetStocks()[0].get(), 0, 300.0, 200.0, -1, false);
        job.GetSetting().SetProject(QStringLiteral("Flanges"));
        items.AddItems();
        inputs.tempFolder = dir.filePath(QStringLiteral("Temp"));
        // Saving comes last because ShowRtfOutput refuses a document whose file does not exist.
        SaveAs(QStringLiteral("job.anj"));
    }

    // Writes the file, then points the document at it; the next report goes beside it under the
    // same base name. A failed ASSERT leaves only this helper, not the test that called it.
    void SaveAs(const QString& name) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(doc.Save(path).Ok());
        doc.SetPathName(path);
    }

    QString ReportPath() const { return JobReportPath(doc.GetPathName()); }

    // May be called more than once in a test: a later run replaces the earlier report. EXPECT lets
    // the read go on after a failure, so the checks on the text still report.
    QByteArray Run() {
        EXPECT_TRUE(ShowRtfOutput(doc, items, inputs));
        return ReadRtf(ReportPath());
    }

    // Members are built in this order and destroyed in reverse, so the test profile and the fake
    // services exist before the document and outlast it.
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    CAnulexDoc doc;
    CRingsOutputItems items;
    CReportInputs inputs;
};

TEST_F(JobReportTest, DefaultListWritesEverySectionInOrderAndOpensTheFile) {
    const QByteArray rtf = Run();
    ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith("}"));
    EXPECT_TRUE(rtf.contains("\\fs32 Anulex RTF Report\\par"));
    qsizetype at = 0;
    for (const char* heading :
         {"Project Details", "Stock Details", "Rings Details", "Disc Details", "Summary Of Optimization",
          "Stock Used Details", "Rings Nested Details", "Discs Nested Details", "Layout Summary Details",
          "Layout Details:  1  Of  2", "Layout Details:  2  Of  2"}) {
        // Each search starts at the heading found before it, so a heading out of order is as good
        // as missing: indexOf gives -1 and the comparison fails.
        const qsizetype next = rtf.indexOf(Heading3(heading), at);
        EXPECT_GT(next, at) << heading;
        at = next;
    }
    // No section asked for a break: the only pages are the layouts'.
    EXPECT_EQ(rtf.count("\\page"), 2);
    // The rejected layout has its picture too.
    EXPECT_EQ(rtf.count("{\\pict"), 2);
    // Comparing the whole list also shows that nothing else was opened and that the report was
    // opened once.
    EXPECT_EQ(ui->opened, QStringList{ReportPath()});
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(QFileInfo(ReportPath()).fileName(), QStringLiteral("job.rtf"));
}

TEST_F(JobReportTest, PageBreaksFollowTheirItemsButNeverTheLastOne) {
    // The last item gets the flag as well, and it must have no effect there.
    for (int i = 0; i < items.GetItemCount(); ++i)
        items.GetItemAt(i).pageBreak = 1;
    const QByteArray rtf = Run();
    // Nine breaks after sections and one page per layout, the break after the
    // layout summary and the first layout's own break being one; each starts
    // the heading or the picture after it on a new page.
    EXPECT_EQ(rtf.count("\\page"), 9 + 2 - 1);
    // "\page" is also the start of "\pagebb", so the count above includes these. Equal counts of
    // ten mean that every break has the form that belongs to a paragraph and none is a plain
    // \page.
    EXPECT_EQ(rtf.count("\\pagebb"), 9 + 2 - 1);
    // Eight headings here and two pictures below account for the ten breaks.
    EXPECT_EQ(rtf.count("\\pard\\pagebb\\keepn\\s3"), 8);
    EXPECT_EQ(rtf.count("\\par\\pard\\pagebb{\\pict"), 2);
    EXPECT_TRUE(rtf.endsWith("\\pard\\f0\\fs20}"));
}

TEST_F(JobReportTest, HiddenLastItemLeavesTheLastShownItemItsBreak) {
    // In the default list item 9 is Layout Details and item 8 the layout summary. The break is
    // dropped for the last item of the list, not for the last one shown, so item 8 keeps its own
    // although nothing follows it.
    items.GetItemAt(9).show = 0;
    items.GetItemAt(8).pageBreak = 1;
    const QByteArray rtf = Run();
    EXPECT_FALSE(rtf.contains("Layout Details:"));
    EXPECT_TRUE(rtf.endsWith("\\pard\\f0\\fs20\\page}"));
}

TEST_F(JobReportTest, EveryItemHiddenLeavesHeaderAndTitle) {
    for (int i = 0; i < items.GetItemCount(); ++i)
        items.GetItemAt(i).show = 0;
    const QByteArray rtf = Run();

    const QString expectedPath = dir.filePath(QStringLiteral("expected.rtf"));
    // The expected file comes from the same writer, so the test holds no copy of the header. Apart
    // from line feeds the two must match byte for byte: a hidden item may add nothing.
    CRtfWriter writer(expectedPath, QString(), 1);
    ASSERT_TRUE(writer.Open());
    writer.WriteDefaultHeader();
    writer.WriteHeading1(QStringLiteral("Anulex RTF Report"));
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(rtf, ReadRtf(expectedPath));
}

TEST_F(JobReportTest, JobWithoutDiscsSkipsDiscSectionsButKeepsTheirBreaks) {
    // The old layouts hold the disc, so they go before the disc entries. A new layout has to
    // follow, since a job without a result gets no report.
    doc.ClearResults();
    doc.DeleteDiscEntries();
    testjobs::AddLayout(doc.GetJob(), doc.GetStockAt(0), 0, 150.0, 120.0);
    doc.RecalculateResults();
    SaveAs(QStringLiteral("rings.anj"));
    for (int i = 0; i < items.GetItemCount(); ++i)
        items.GetItemAt(i).show = 0;
    for (int code : {kReportRingsDetails, kReportDiscDetails, kReportDiscsNested}) {
        for (int i = 0; i < items.GetItemCount(); ++i) {
            // The replaced item keeps its place in the list, and only these three are shown, each
            // with a break asked for.
            if (items.GetItemAt(i).code == code)
                items.GetItemAt(i) = CItem{-1, QString(), code, 1, 1};
        }
    }
    const QByteArray rtf = Run();
    EXPECT_TRUE(rtf.contains(Heading3("Rings Details")));
    EXPECT_FALSE(rtf.contains("Disc Details"));
    EXPECT_FALSE(rtf.contains("Discs Nested"));
    // The breaks after Rings Details, the empty Disc Details and Discs Nested
    // Details (not last) come one after another: one break, and as only the
    // end follows it, a plain one.
    EXPECT_EQ(rtf.count("\\page"), 1);
    EXPECT_TRUE(rtf.endsWith("\\pard\\f0\\fs20\\page}"));
}

TEST_F(JobReportTest, RejectedLayoutKeepsPagePictureAndHeadingOnly) {
    const QByteArray rtf = Run();
    const qsizetype second = rtf.indexOf(Heading3("Layout Details:  2  Of  2"));
    ASSERT_GT(second, 0);
    // A layout's page opens with its picture and the heading comes after it, so the tail is what
    // the rejected layout writes below its heading: no stock line and no parts table.
    const QByteArray tail = rtf.mid(second);
    EXPECT_FALSE(tail.contains("Stock:"));
    EXPECT_FALSE(tail.contains("Rings Details In Layout"));
    EXPECT_TRUE(rtf.mid(0, second).contains("{\\pict"));
    EXPECT_EQ(rtf.count(Heading3("Rings Details In Layout")), 1);
    // The summary lists it, unconfirmed.
    EXPECT_TRUE(rtf.contains("\\ql 2\\cell \\ql P1\\cell \\qr 2\\cell "));
    // The last cell of the summary row tells the two apart: 0 for the rejected layout, 1 for the
    // accepted one.
    EXPECT_TRUE(rtf.contains("\\qr 0\\cell \\row"));
    EXPECT_TRUE(rtf.contains("\\qr 1\\cell \\row"));
}

TEST_F(JobReportTest, AcceptedLayoutHasItsTextAndPartsTable) {
    // The getter returns a reference, so this changes the document itself.
    doc.GetStockCostFlag() = true;
    const CLayout& layout = *doc.GetJob().GetResult().GetLayoutAt(0);
    const QString text = CJobReport(doc, inputs).GetLayoutReportRows(layout);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Stock:P1  \tQty:2  \tUtil %:")));
    // Two parts on each plate, the nested disc included, times two plates give 4.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Total Cost:0  \tTotal No. Rings cut:4  \t")));
    const QByteArray rtf = Run();
    // The tab character of the row text becomes the control word \tab in the file.
    EXPECT_TRUE(rtf.contains("Stock:P1  \\tab Qty:2"));
    // Two parts per plate, cut twice; the nested disc counts too.
    EXPECT_TRUE(rtf.contains("\\ql R1\\cell \\qr 1\\cell \\qr 2\\cell \\ql deburr\\cell \\row"));
    EXPECT_TRUE(rtf.contains("\\ql D1\\cell \\qr 1\\cell \\qr 2\\cell "));
    EXPECT_TRUE(rtf.contains("\\qr 2(1)\\cell "));
}

TEST_F(JobReportTest, FileNameShowsForwardSlashes) {
    // The name is a\b.anj, with the backslash as an ordinary character of it. The report shows it
    // as /a/b.anj, while the file on disk keeps the backslash, as the last check shows.
    SaveAs(QStringLiteral("a\\b.anj"));
    const QByteArray rtf = Run();
    EXPECT_TRUE(rtf.contains(QStringLiteral("/a/b.anj").toUtf8())) << rtf.left(2000).constData();
    // RTF writes a literal backslash doubled, so this is the form an unconverted name would take.
    EXPECT_FALSE(rtf.contains("a\\\\b.anj"));
    EXPECT_EQ(QFileInfo(ReportPath()).fileName(), QStringLiteral("a\\b.rtf"));
}

TEST_F(JobReportTest, UnsavedJobAndMissingResultWriteNothing) {
    doc.SetPathName(dir.filePath(QStringLiteral("gone.anj")));
    EXPECT_FALSE(ShowRtfOutput(doc, items, inputs));
    EXPECT_FALSE(QFile::exists(ReportPath()));
    // With the file in place again the first refusal no longer applies, and the missing result is
    // reached.
    SaveAs(QStringLiteral("job.anj"));
    doc.ClearResults();
    EXPECT_FALSE(ShowRtfOutput(doc, items, inputs));
    EXPECT_FALSE(QFile::exists(ReportPath()));
    EXPECT_EQ(ui->MessageTexts(),
              (QStringList{QStringLiteral("The file has to be SAVED before any form of Output"),
                           QStringLiteral("Result does not exist")}));
    EXPECT_TRUE(ui->opened.isEmpty());
}

TEST_F(JobReportTest, ReportThatCannotBeWrittenIsTold) {
    // A folder with the report's own name keeps the file from being created; it must still be
    // there afterwards.
    ASSERT_TRUE(QDir().mkpath(ReportPath()));
    EXPECT_FALSE(ShowRtfOutput(doc, items, inputs));
    ASSERT_EQ(ui->messages.size(), 1u);
    // The real reason: a folder in the way is no file held open.
    EXPECT_EQ(ui->messages[0].text,
              QDir::toNativeSeparators(ReportPath()) +
                  "\nThis file could not be written. A folder of this name is in the way."
                  "\nAn earlier file of this name is unchanged.");
    EXPECT_EQ(ui->messages[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(ui->opened.isEmpty());
    EXPECT_TRUE(QFileInfo(ReportPath()).isDir());
}

TEST_F(JobReportTest, ShadeSwitchDecidesTheTableHeaders) {
    EXPECT_TRUE(Run().contains("\\clshdng10000"));
    items.SetShadeHeader(0);
    const QByteArray rtf = Run();
    EXPECT_FALSE(rtf.contains("\\clshdng10000"));
    // Without shading the row is still marked as a header row.
    EXPECT_TRUE(rtf.contains("\\trhdr"));
}

TEST_F(JobReportTest, DirectPrintPrintsTheReport) {
    WriteProfileInt(QStringLiteral("Options"), QStringLiteral("DirectPrint"), 1);
    Run();
    // Printing takes the place of opening; the report does not do both.
    EXPECT_EQ(ui->printed, QStringList{ReportPath()});
    EXPECT_TRUE(ui->opened.isEmpty());
}

TEST_F(JobReportTest, CodesWithoutSectionWriteNothing) {
    const QString path = dir.filePath(QStringLiteral("one.rtf"));
    CRtfWriter writer(path, QString(), 1);
    ASSERT_TRUE(writer.Open());
    // The return value is 0 for a code that has no section and 1 for a section written. The single
    // heading counted below confirms that these three left nothing in the file.
    for (int code : {3, -1, 11})
        EXPECT_EQ(WriteReportItem(writer, doc, code, true, inputs), 0);
    EXPECT_EQ(WriteReportItem(writer, doc, kReportDiscsNested, false, inputs), 1);
    ASSERT_TRUE(writer.Close());
    const QByteArray rtf = ReadRtf(path);
    EXPECT_EQ(rtf.count("\\fs26 "), 1);
    EXPECT_TRUE(rtf.contains(Heading3("Discs Nested Details")));
    EXPECT_FALSE(ReadRtf(path).contains("\\page"));
}

// Per-plate material, a margin for each side, no custom columns: 13 columns
// of relative widths 10, 8, 8, 6, 9, 9, 8, 5, 7, 3, 3, 3, 3; the first ten
// (sum 73) share the 8736-twip page, the last three continue on a second row
// behind seven empty cells. A share of 3 (359 twips) cannot hold "Lm": that
// column is widened within the page.
TEST_F(JobReportTest, StockDetailsWithMaterialAndEachMarginContinueOnASecondRow) {
    doc.SetMaterialPerStock(true);
    doc.SetMarginMode(4);
    const QString path = dir.filePath(QStringLiteral("stock.rtf"));
    CRtfWriter writer(path, QString(), 1);
    writer.SetPageSize(CRtfWriter::kDefaultPageWidth, CRtfWriter::kDefaultPageHeight);
    ASSERT_TRUE(writer.Open());
    CJobReport(doc, inputs).WriteRtfStockDetails(writer);
    ASSERT_TRUE(writer.Close());
    const QByteArray rtf = ReadRtf(path);

    const QByteArray borders = "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs"
                               "\\clbrdrr\\brdrw15\\brdrs";
    std::vector<int> edges;
    const qsizetype rowEnd = rtf.indexOf("\\pard\\intbl");
    // Reads the right edges of the first row only, up to where its cells begin. The number starts
    // six characters on, behind "\cellx", and ends at the next backslash: "\cellx1196\clbrdrt"
    // gives 1196.
    for (qsizetype at = rtf.indexOf("\\cellx"); at >= 0 && at < rowEnd; at = rtf.indexOf("\\cellx", at + 1))
        edges.push_back(rtf.mid(at + 6, rtf.indexOf('\\', at + 1) - at - 6).toInt());
    ASSERT_EQ(edges.size(), 10u);
    for (std::size_t j = 1; j < edges.size(); ++j)
        EXPECT_GT(edges[j], edges[j - 1]);
    EXPECT_LE(edges.back(), CRtfWriter::kDefaultPageWidth);
    // Whole-twip widths may leave the row a little short of the page: with 8736 twips, last edges
    // from 8727 to 8736 pass.
    EXPECT_GT(edges.back(), CRtfWriter::kDefaultPageWidth - 10);
    EXPECT_GT(edges[9] - edges[8], 3 * CRtfWriter::kDefaultPageWidth / 73);
    QByteArray header, body;
    for (int x : edges) {
        // The shading codes stand between the borders and the edge, so the plain row definition
        // cannot match inside the shaded one and the two counts stay separate.
        header += borders + "\\clcfpat9\\clcbpat8\\clshdng10000\\cellx" + QByteArray::number(x);
        body += borders + "\\cellx" + QByteArray::number(x);
    }
    EXPECT_EQ(rtf.count(header), 1);
    // The header's continuation row, the plate's row and its continuation.
    EXPECT_EQ(rtf.count(body), 3);
    EXPECT_TRUE(rtf.contains("\\intbl\\ql ID\\cell \\qr Length\\cell \\qr Width\\cell \\qr Qty\\cell "
                             "\\qr Area\\cell \\qr Wt\\cell \\ql Mat.\\cell \\qr Thk\\cell "
                             "\\ql Remarks\\cell \\qr Lm\\cell \\row"));
    // The empty cells keep the alignment of the first seven columns, ID to Mat., so Rm, Tm and Bm
    // fall under Thk, Remarks and Lm.
    const QByteArray emptyLead = "\\intbl\\ql \\cell \\qr \\cell \\qr \\cell \\qr \\cell \\qr \\cell "
                                 "\\qr \\cell \\ql \\cell ";
    EXPECT_TRUE(rtf.contains(emptyLead + "\\qr Rm\\cell \\qr Tm\\cell \\qr Bm\\cell \\row"));
    // Once behind the header and once behind the only plate.
    EXPECT_EQ(rtf.count(emptyLead), 2);
    EXPECT_TRUE(rtf.contains("\\ql steel\\cell "));
}

// Report numbers keep their "." under a locale that writes decimal commas.
TEST_F(JobReportTest, NumbersUseAPointUnderACommaLocale) {
    // With a null argument setlocale only asks for the current name. The text it points to may
    // change with the next call, hence the copy.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    // A default-constructed QLocale takes the current default, so it has to be made before
    // setDefault. Qt and the C library keep separate locales, and both are switched here.
    const QLocale savedDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const CJobReport report(doc, inputs);
    const QString utilisation = report.GetLayoutSummaryReportRow(0).at(3);
    const QString text = report.GetLayoutReportRows(*doc.GetJob().GetResult().GetLayoutAt(0));
    // Both locales are put back before the checks, so a failing check cannot leave German settings
    // to later tests.
    QLocale::setDefault(savedDefault);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(utilisation.contains(QLatin1Char('.'))) << utilisation.toStdString();
    EXPECT_FALSE(utilisation.contains(QLatin1Char(',')));
    EXPECT_TRUE(text.contains(QStringLiteral("Util %:") + utilisation));
}

TEST(ReportInputsTest, ProgramInputsTakeTheGivenFoldersColumnNamesAndPrinterPage) {
    ScopedTestProfile profile;
    CRingsInst paths;
    paths.DefineInstallItems();
    CCustomColSettingsInfo parts(QStringLiteral("Ring"));
    CCustomColSettingsInfo stocks(QStringLiteral("Stock"));
    // One name for parts and two for stocks, so that lists swapped by mistake would show.
    parts.AddName(QStringLiteral("Heat"));
    stocks.AddName(QStringLiteral("Bin"));
    stocks.AddName(QStringLiteral("Lot"));
    CDrawSettings settings;
    settings.partName = false;
    const CPrinterPage page{QRect(0, 0, 850, 1100), QRect(25, 25, 800, 1050), 100};
    const CReportInputs inputs = CReportInputs::FromProgram(paths, parts, stocks, settings, page);
    EXPECT_EQ(inputs.partCustomNames, QStringList{QStringLiteral("Heat")});
    EXPECT_EQ(inputs.stockCustomNames, (QStringList{QStringLiteral("Bin"), QStringLiteral("Lot")}));
    EXPECT_EQ(inputs.tempFolder, paths.GetTempFolder());
    EXPECT_EQ(inputs.headerTemplatePath, paths.GetRtfHeaderPath());
    // Keeps the folder comparison above from passing on two empty strings.
    EXPECT_FALSE(inputs.tempFolder.isEmpty());
    EXPECT_FALSE(inputs.drawSettings.partName);
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(inputs.printerPage.has_value());
    EXPECT_EQ(inputs.printerPage->paint, page.paint);
}

// Every row has as many cells as its table has columns, whatever widens it.
TEST_F(JobReportTest, RowsMatchTheirHeaders) {
    inputs.stockCustomNames = QStringList{QStringLiteral("Bin"), QStringLiteral("Lot")};
    inputs.partCustomNames = QStringList{QStringLiteral("Heat")};
    doc.GetStockAt(0)->SetCustomValues({QStringLiteral("B7"), QStringLiteral("L2")});
    // Material per plate and the margin mode change which columns the stock tables have, so row
    // and header are compared in all six combinations.
    for (bool perStock : {false, true}) {
        for (int mode : {0, 1, 4}) {
            doc.SetMaterialPerStock(perStock);
            doc.SetMarginMode(mode);
            const CJobReport report(doc, inputs);
            EXPECT_EQ(report.GetStockReportRow(0).size(), report.GetStockTableColumns().Count());
            EXPECT_EQ(report.GetStockUsedReportRow(0).size(), report.GetStockUsedTableColumns().Count());
            EXPECT_EQ(report.GetRingReportRow(0).size(), report.GetRingTableColumns().Count());
            EXPECT_EQ(report.GetDiscReportRow(1).size(), report.GetDiscTableColumns().Count());
        }
    }
    // The loops leave the document at material per plate and margin mode 4. The custom values
    // close the row in the order of their names: Bin is B7, Lot is L2.
    const QStringList used = CJobReport(doc, inputs).GetStockUsedReportRow(0);
    EXPECT_EQ(used.mid(used.size() - 2), (QStringList{QStringLiteral("B7"), QStringLiteral("L2")}));
    // Two plates from the accepted layout; the one on the rejected layout is not counted, or this
    // would be 3.
    EXPECT_EQ(used.at(4), QStringLiteral("2"));
}

} // namespace
