#include "OfficeReader.h"
#include "model/CAnulexDoc.h"
#include "output/report/CJobReport.h"
#include "output/report/CRingsOutputItems.h"
#include "output/report/CRtfWriter.h"
#include "output/report/LayoutPictures.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// The report as LibreOffice lays it out (the office suite that prints it):
// the pages its breaks make, where each heading lands, and table cells whose
// numbers and heading words stay whole. Without LibreOffice and Ghostscript
// (which reads the PDF back) the tests are skipped.
namespace {

using namespace officereader;

// The inner diameter decides the kind: above 0 the part is a ring, at 0 a disc.
void AddPart(CAnulexDoc& doc, const QString& name, double od, double id, int quantity) {
    doc.AddRing(std::make_unique<CRing>(name, od, id, quantity, QStringLiteral("steel"), 10.0, QString(),
                                        QStringList(), 0.0, id > 0.0 ? EPartKind::Ring : EPartKind::Disc, 0));
}

class ReportPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests need no check of their
        // own.
        if (OfficeProgram().isEmpty() || GhostscriptProgram().isEmpty())
            GTEST_SKIP() << "no soffice or gs";
        // Setting this variable, to whatever value, leaves the RTF and PDF files on disk for a
        // look at the layout.
        dir.setAutoRemove(!qEnvironmentVariableIsSet("ANULEX_KEEP_RENDER"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Temp"))));
        inputs.tempFolder = dir.filePath(QStringLiteral("Temp"));
    }

    // An optimised mm job of rings (and discs when asked) on plates whose
    // figures are long numbers, saved so that it can be reported.
    void MakeJob(bool discs) {
        // A new document on each call, so a second job in the same test does not inherit the discs
        // of the first. The old one is released here.
        doc = std::make_unique<CAnulexDoc>();
        AddPart(*doc, QStringLiteral("Flange"), 310.5, 150.25, 9);
        AddPart(*doc, QStringLiteral("Washer"), 120.75, 60.5, 6);
        if (discs)
            AddPart(*doc, QStringLiteral("Blank"), 100.25, 0.0, 5);
        doc->AddStock(std::make_unique<CStock>(
            QStringLiteral("Sheet"), 1250.75, 800.25, 5, QStringLiteral("rack 2"), QString(), 10.0,
            QStringLiteral("steel"), QStringList(), 40.0, 10.0, 10.0, 10.0, 10.0, 0));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_GT(doc->Optimize(), 1);
        const QString jobPath = dir.filePath(QStringLiteral("pump.anj"));
        ASSERT_TRUE(doc->Save(jobPath).Ok());
        // The report's path is derived from the document's path name, so it has to be set before a
        // report is written or looked up.
        doc->SetPathName(jobPath);
    }

    // Takes an RTF file to its page texts, with the PDF placed beside it. Failures are recorded
    // without stopping, and the caller gets whatever pages were read.
    QStringList PagesOf(const QString& rtf) {
        QString error;
        const QString pdf = ConvertToPdf(rtf, dir.path(), &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QStringList pages = PdfPageTexts(pdf, dir.path());
        // Two independent counts, Ghostscript's text files and the PDF's page objects, must agree;
        // otherwise the text may lack pages.
        EXPECT_EQ(pages.size(), PdfPageCount(pdf));
        return pages;
    }

    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    std::unique_ptr<CAnulexDoc> doc;
    CReportInputs inputs;
};

// The page (from 1) whose text holds the heading, 0 when none does.
int PageOf(const QStringList& pages, const QString& heading) {
    // The first page with the text wins, so a heading that also appeared earlier would be reported
    // on the earlier page.
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (pages[i].contains(heading))
            return static_cast<int>(i) + 1;
    return 0;
}

// Every item breaks: each section on its own page, then one page per
// layout, and no empty page where breaks meet (the layout summary's and
// the first layout's; the empty disc sections' of a job without discs).
TEST_F(ReportPagesTest, EverySectionAndLayoutOnItsOwnPage) {
    for (bool discs : {true, false}) {
        SCOPED_TRACE(discs ? "with discs" : "rings only");
        MakeJob(discs);
        CRingsOutputItems items;
        items.AddItems();
        for (int i = 0; i < items.GetItemCount(); ++i)
            items.GetItemAt(i).pageBreak = 1;
        ASSERT_TRUE(ShowRtfOutput(*doc, items, inputs));
        const QStringList pages = PagesOf(JobReportPath(doc->GetPathName()));
        const int layouts = doc->GetJob().GetResult().GetLayoutCount();
        // Listed in the order of the report, so the position plus 1 is the page expected. With
        // discs nine sections come before the layouts, without them seven, which puts the first
        // layout on page 10 or page 8.
        QStringList headings{QStringLiteral("Project Details"), QStringLiteral("Stock Details"),
                             QStringLiteral("Rings Details")};
        if (discs)
            headings << QStringLiteral("Disc Details");
        headings << QStringLiteral("Summary Of Optimization") << QStringLiteral("Stock Used Details")
                 << QStringLiteral("Rings Nested Details");
        if (discs)
            headings << QStringLiteral("Discs Nested Details");
        headings << QStringLiteral("Layout Summary Details");
        for (int k = 1; k <= layouts; ++k)
            headings << QStringLiteral("Layout Details: %1 Of %2").arg(k).arg(layouts);
        // An empty page has no heading to betray it, but it makes this count differ. The sizes
        // must match before the loop below compares page by page.
        ASSERT_EQ(pages.size(), headings.size());
        EXPECT_EQ(PageOf(pages, QStringLiteral("Anulex RTF Report")), 1);
        for (qsizetype i = 0; i < headings.size(); ++i)
            EXPECT_EQ(PageOf(pages, headings[i]), i + 1) << headings[i].toStdString();
    }
}

// How often each whole token occurs in the text: a number or word broken
// over two lines is not found whole.
int CountWhole(const QStringList& pages, const QString& token) {
    // The token may not touch a word character or a point on either side, so "10" is not found in
    // "110", "10.5" or "2.10". The token is escaped because its own points would otherwise match
    // other characters.
    const QRegularExpression whole(QStringLiteral("(?<![\\w.])") + QRegularExpression::escape(token) +
                                   QStringLiteral("(?![\\w.])"));
    int n = 0;
    for (const QString& page : pages)
        n += static_cast<int>(page.count(whole));
    return n;
}

// Adds the tokens of one cell to the expected counts. With `whole` set, "1059.75 kg" is one token
// that must stay on one line; otherwise it is two words that may part. Blanks are reduced first,
// as PdfPageTexts does with the page text, so that both sides compare equal.
void Expect(std::map<QString, int>& tokens, const QString& text, bool whole) {
    const QStringList parts =
        whole ? QStringList{text.simplified()} : text.simplified().split(QLatin1Char(' '));
    for (const QString& t : parts)
        if (!t.isEmpty())
            ++tokens[t];
}

// Captions count word by word whatever their alignment, while row cells count only in
// right-aligned columns, where the whole cell must stay on one line. Left-aligned text such as
// remarks may wrap and is left out.
void ExpectTable(std::map<QString, int>& tokens, const ReportColumns& columns,
                 const QList<QStringList>& rows) {
    for (const QString& caption : columns.captions)
        Expect(tokens, caption, false);
    for (const QStringList& row : rows)
        for (qsizetype j = 0; j < row.size() && j < columns.Count(); ++j)
            if (columns.alignments[static_cast<std::size_t>(j)] == 'r')
                Expect(tokens, row[j], true);
}

// The job's tables at the printable width of an A4 and of a Letter page (the
// writer's page less 1.1 inch on each side), laid out on that paper.
TEST_F(ReportPagesTest, NoNumberOrHeadingWordIsBrokenAtA4AndLetter) {
    MakeJob(true);
    // Mode 4 gives each margin a column of its own, which makes the stock table more crowded and
    // the fit harder.
    doc->SetMarginMode(4);
    struct Paper {
        const char* name;
        int width, height;
    };
    // Sizes are in twips, 1440 to the inch: Letter is 12240 by 15840, or 8.5 by 11 inches.
    for (const Paper& paper : {Paper{"A4", 11906, 16838}, Paper{"Letter", 12240, 15840}}) {
        SCOPED_TRACE(paper.name);
        // 1.1 inch times 1440. It leaves a printable width of 8738 twips on A4 and 9072 on Letter.
        const int margin = 1584;
        const QString tpl = dir.filePath(QStringLiteral("Header-%1.rtf").arg(QLatin1String(paper.name)));
        {
            QString header = CRtfWriter(QString(), QString(), 1).GetHeaderText();
            // The paper size and margins go into the header ahead of an existing control word. The
            // one argument for %3 fills all four margins.
            header.replace(
                QStringLiteral("\\viewkind4"),
                QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%3\\margb%3\\viewkind4")
                    .arg(paper.width)
                    .arg(paper.height)
                    .arg(margin));
            QFile f(tpl);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The added brace closes the RTF group that the header text opens.
            f.write(header.toLatin1() + "}");
        }
        const QString rtf = dir.filePath(QStringLiteral("tables-%1.rtf").arg(QLatin1String(paper.name)));
        CRtfWriter writer(rtf, tpl, 1);
        // Must give the same width as the paper and margins in the template: the writer fits its
        // columns to this size, while LibreOffice lays them out on the template's paper.
        writer.SetPageSize(paper.width - 2 * margin, paper.height - 2 * margin);
        ASSERT_TRUE(writer.Open());
        writer.WriteDefaultHeader();
        const CJobReport report(*doc, inputs);
        for (int code : {kReportStockDetails, kReportRingsDetails, kReportDiscDetails, kReportStockUsed,
                         kReportRingsNested, kReportDiscsNested, kReportLayoutSummary})
            report.WriteReportItem(writer, code, false);
        // Closed before PagesOf converts the file, so that LibreOffice reads the finished RTF.
        ASSERT_TRUE(writer.Close());

        // How often each token must appear at least, summed over all the tables: a caption word
        // used in two tables is expected twice.
        std::map<QString, int> tokens;
        QList<QStringList> stocks, stocksUsed, rings, discs, ringsNested, discsNested, layouts;
        for (int i = 0; i < doc->GetStockCount(); ++i) {
            stocks << report.GetStockReportRow(i);
            stocksUsed << report.GetStockUsedReportRow(i);
        }
        for (int i = 0; i < doc->GetRingCount(); ++i) {
            // Rings and discs share one list in the document but have separate tables, so each
            // index goes to the row function for its kind.
            const bool ring = doc->GetRingAt(i)->GetKind() == EPartKind::Ring;
            (ring ? rings : discs) << (ring ? report.GetRingReportRow(i) : report.GetDiscReportRow(i));
            (ring ? ringsNested : discsNested)
                << (ring ? report.GetRingsNestedReportRow(i) : report.GetDiscsNestedReportRow(i));
        }
        for (int i = 0; i < doc->GetJob().GetResult().GetLayoutCount(); ++i)
            layouts << report.GetLayoutSummaryReportRow(i);
        // These four tables take their columns from the report, since they can carry the job's
        // extra columns; the three below use the static tables as they are.
        ExpectTable(tokens, report.GetStockTableColumns(), stocks);
        ExpectTable(tokens, report.GetStockUsedTableColumns(), stocksUsed);
        ExpectTable(tokens, report.GetRingTableColumns(), rings);
        ExpectTable(tokens, report.GetDiscTableColumns(), discs);
        ReportColumns fixed;
        fixed.LoadFrom(kRingsNestedTableColumns);
        ExpectTable(tokens, fixed, ringsNested);
        fixed.LoadFrom(kDiscsNestedTableColumns);
        ExpectTable(tokens, fixed, discsNested);
        fixed.LoadFrom(kLayoutSummaryTableColumns);
        ExpectTable(tokens, fixed, layouts);

        const QStringList pages = PagesOf(rtf);
        ASSERT_FALSE(pages.isEmpty());
        // Makes sure the expectations were really filled, because the loop below would pass on an
        // empty map.
        ASSERT_TRUE(tokens.count(QStringLiteral("Length")) > 0);
        // At least, not exactly: a token may also occur outside the cells counted here, in
        // headings or left-aligned text. A number broken over two lines lowers its count and
        // fails.
        for (const auto& [token, count] : tokens)
            EXPECT_GE(CountWhole(pages, token), count) << token.toStdString();
    }
}

// The multiple-layouts page of one job, opened after another job's report
// has drawn its own pictures over the shared picture files: the page still
// shows its own job's layouts, labelled with its own parts, in their colours.
TEST_F(ReportPagesTest, MultipleLayoutsPageShowsItsOwnPicturesAfterAnotherJobsReport) {
    MakeJob(false);
    const int layouts = doc->GetJob().GetResult().GetLayoutCount();
    ASSERT_TRUE(RunMultiLayoutsPage(*doc, QString(), inputs.tempFolder, inputs.drawSettings));
    const QString page = MultiLayoutsPagePath(doc->GetPathName());

    CAnulexDoc other;
    other.AddRing(std::make_unique<CRing>(QStringLiteral("Zephyr"), 205.5, 0.0, 7, QStringLiteral("steel"),
                                          10.0, QString(), QStringList(), 0.0, EPartKind::Disc, 0));
    other.AddStock(std::make_unique<CStock>(QStringLiteral("Offcut"), 700.0, 450.0, 3, QString(), QString(),
                                            10.0, QStringLiteral("steel"), QStringList(), 10.0, 0.0, 0.0, 0.0,
                                            0.0, 0));
    ASSERT_GT(other.Optimize(), 0);
    const QString otherPath = dir.filePath(QStringLiteral("other.anj"));
    ASSERT_TRUE(other.Save(otherPath).Ok());
    other.SetPathName(otherPath);
    CRingsOutputItems items;
    items.AddItems();
    ASSERT_TRUE(ShowRtfOutput(other, items, inputs));

    const QStringList pages = PagesOf(page);
    ASSERT_FALSE(pages.isEmpty());
    const QString text = pages.join(QLatin1Char(' '));
    for (int k = 1; k <= layouts; ++k)
        EXPECT_TRUE(text.contains(QStringLiteral("Layout %1 of %2").arg(k).arg(layouts))) << k;
    // The pictures' labels: this job's parts, none of the other job's.
    EXPECT_GE(text.count(QStringLiteral("Flange")), layouts);
    EXPECT_TRUE(text.contains(QStringLiteral("Washer")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zephyr")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ctrl-A")));

    // Drawn: the first part's colour fills a good part of the first page.
    QString error;
    const QString pdf = ConvertToPdf(page, dir.path(), &error);
    const QImage image = PdfPageImage(pdf, 1, 50, dir.path());
    ASSERT_FALSE(image.isNull());
    const ColourValue ring = CAnulexDoc::GetPartColor(0);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            coloured += std::abs(c.red() - RedOf(ring)) < 16 && std::abs(c.green() - GreenOf(ring)) < 16 &&
                                std::abs(c.blue() - BlueOf(ring)) < 16
                            ? 1
                            : 0;
        }
    EXPECT_GT(coloured, 200);
}

} // namespace
