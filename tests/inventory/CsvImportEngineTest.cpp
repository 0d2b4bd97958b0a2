/*
 * Follows a CSV import from raw bytes to imported rows. ReadCsvTextFile and DecodeCsvText turn
 * bytes into lines, SampleCsvLines and AnalyseCsvSample derive a layout from the first lines, and
 * ImportCsvLines, CsvColumnNames and CsvPreviewRows then read the lines with that layout. The
 * layout must belong to the same list of lines, because the lines to skip are counted from its
 * start. The last tests use very large values and lines to show what is shortened and what is kept
 * whole.
 */
#include "inventory/CsvImportEngine.h"

#include "inventory/CsvTextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Samples and analyses in one step, by default with a decimal point and at least three columns. A
// failed analysis is recorded as a test failure, but the layout is still returned.
CCsvLayout Analyse(const QStringList& lines, QChar decimal = u'.', int minColumns = 3) {
    CCsvLayout layout;
    EXPECT_TRUE(AnalyseCsvSample(SampleCsvLines(lines), minColumns, decimal, layout));
    return layout;
}

// Maps fields straight to columns, counted from 1, with neither names nor rules.
std::vector<CCsvFieldSource> Columns(std::initializer_list<int> columns) {
    std::vector<CCsvFieldSource> fields;
    for (int c : columns) {
        CCsvFieldSource f;
        f.column = c;
        fields.push_back(std::move(f));
    }
    return fields;
}

CCsvFieldSource Expression(const QString& text) {
    CCsvFieldSource f;
    QString error;
    EXPECT_TRUE(f.expression.Parse(text, error));
    return f;
}

} // namespace

TEST(CsvImportEngine, DetectsDelimiterAndHeading) {
    struct Case {
        const char* name;
        QStringList lines;
        QChar decimal;
        const char* delimiter;
        int skip;
        bool headers;
    };
    // With a decimal comma, the commas inside 1,5 must not win over the semicolons. Blank lines
    // and a title without delimiters in front of the heading are counted as lines to skip, while
    // the heading itself is not: it is reported by the flag. Runs of blanks count as one
    // delimiter, and a single line yields the comma even for "a;b;c".
    const Case cases[] = {
        {"commas with heading", {"Name,OD,ID,Qty", "R1,100,50,4", "R2,80,0,2"}, u'.', ",", 0, true},
        {"semicolons, comma locale", {"R1;1,5;2,5;3", "R2;4,5;5,5;6", "R3;7,5;8,5;9"}, u',', ";", 0, false},
        {"tabs", {"Name\tOD\tID", "A\t10\t5", "B\t20\t6"}, u'.', "\t", 0, true},
        {"leading blank lines", {"", "", "Name,OD,Qty", "A,10,1", "B,20,2"}, u'.', ",", 2, true},
        {"one line", {"a;b;c"}, u'.', ",", 0, false},
        {"title line first", {"Parts list", "Name,OD,Qty", "A,10,1", "B,20,2"}, u'.', ",", 1, true},
        {"data with a zero", {"A,10,0,5", "B,20,1,5", "C,30,1,5"}, u'.', ",", 0, true},
        {"data", {"A,10,1,5", "B,20,1,5", "C,30,1,5"}, u'.', ",", 0, false},
        {"blanks", {"A  10 1 5", "B 20   1 5", "C 30 1 5"}, u'.', " ", 0, false},
    };
    for (const Case& c : cases) {
        const CCsvLayout layout = Analyse(c.lines, c.decimal);
        EXPECT_EQ(layout.delimiter.toStdString(), c.delimiter) << c.name;
        EXPECT_EQ(layout.linesToSkip, c.skip) << c.name;
        EXPECT_EQ(layout.headers, c.headers) << c.name;
    }
}

TEST(CsvImportEngine, EmptySampleAndBlankCount) {
    CCsvLayout layout;
    // Lines holding nothing but blanks leave nothing to analyse, so the analysis must report
    // failure.
    EXPECT_FALSE(AnalyseCsvSample(SampleCsvLines({"", "  ", ""}), 3, u'.', layout));
    const CCsvSample s = SampleCsvLines({"", "a", "", "b", "", "", "c"});
    // Four of the seven lines are empty but the count is 3, so it is not simply the number of
    // empty lines.
    EXPECT_EQ(s.blankCount, 3);
    // These are positions in the original list, counted from 0, with the empty lines included.
    EXPECT_EQ(s.filled, (QList<int>{1, 3, 6}));
    // Every line followed by a blank: the blank count reaches the line count.
    EXPECT_TRUE(AnalyseCsvSample(SampleCsvLines({"", "a,1,2", "", "b,1,2", ""}), 3, u'.', layout));
}

TEST(CsvImportEngine, SampleStopsAtSeventeenLines) {
    QStringList lines;
    // Forty filled lines are more than a sample takes, so its size must equal the limit.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("x%1,1,2").arg(i);
    EXPECT_EQ(SampleCsvLines(lines).filled.size(), kCsvSampleLines);
}

TEST(CsvImportEngine, ImportSkipsTheHeadingTheAnalysisSaw) {
    const QStringList lines = {"", "Name,OD,Qty", "A,10,1", "", "B,20,2"};
    // The analysis skips the blank first line and finds the heading in the second. Import, column
    // names and preview all have to start from that same place.
    const CCsvLayout layout = Analyse(lines);
    const CCsvImportResult r = ImportCsvLines(lines, layout, Columns({1, 2, 3}));
    // The blank line between the two data lines yields neither a row nor a rejection.
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0], (QStringList{"A", "10", "1"}));
    EXPECT_EQ(r.rows[1], (QStringList{"B", "20", "2"}));
    EXPECT_EQ(CsvColumnNames(lines, layout), (QStringList{"Name", "OD", "Qty"}));
    // The last argument is the number of columns to show, not the number of rows.
    const auto preview = CsvPreviewRows(lines, layout, 3);
    ASSERT_EQ(preview.size(), 2);
    EXPECT_EQ(preview[1], (QStringList{"B", "20", "2"}));
}

TEST(CsvImportEngine, RowsMappingAndRejection) {
    // The second line has an empty second column, and the third has a comma inside quotes, which
    // splits it into five pieces.
    const QStringList lines = {"A,10,,x::y", "B,,5,z", "\"C, \"\"big\"\"\",30,7,w"};
    CCsvLayout layout;
    layout.delimiter = ",";
    std::vector<CCsvFieldSource> fields = Columns({1, 2});
    fields[1].name = "OD";
    // $N numbers the imported rows rather than the lines: the third line gets P2, because the
    // rejected second line uses up no number.
    fields.push_back(Expression("P$N"));
    fields.push_back(Expression("$4"));
    const CCsvImportResult r = ImportCsvLines(lines, layout, fields);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0], (QStringList{"A", "10", "P1", "x::y"}));
    // Quotes do not protect the delimiter; the pieces are cleaned of quotes.
    EXPECT_EQ(r.rows[1], (QStringList{"\"C", "\"big\"", "P2", "7"}));
    // Numbered and named like every other rejected line.
    EXPECT_EQ(r.rejected, QStringList{"Line 2: OD is empty"});
    // Without a name the message falls back to the column number.
    fields[1].name.clear();
    EXPECT_EQ(ImportCsvLines(lines, layout, fields).rejected, QStringList{"Line 2: Column 2 is empty"});
}

TEST(CsvImportEngine, CleanValue) {
    // Outer blanks go first, then the enclosing pair of quotes, and doubled quotes become single
    // ones. A lone quote has no partner and stays.
    EXPECT_EQ(CleanCsvValue("  \"a \"\"b\"\" c\"  "), "a \"b\" c");
    EXPECT_EQ(CleanCsvValue("\""), "\"");
    EXPECT_EQ(CleanCsvValue("x\"\"y"), "x\"y");
}

TEST(CsvImportEngine, RejectedMessageIsCapped) {
    QStringList rejected;
    for (int i = 0; i < 100; ++i)
        rejected << QStringLiteral("line %1").arg(i);
    const QString msg = CsvRejectedLinesMessage(rejected, 5);
    EXPECT_TRUE(msg.startsWith("The following 100 lines had errors and have been skipped\n line 0,\n"));
    EXPECT_TRUE(msg.contains("... and 95 more"));
    EXPECT_FALSE(msg.contains("line 5,"));
}

TEST(CsvImportEngine, FileEncodings) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool mark;
    };
    const QString expected = QString::fromUtf8("N\xC3\xA9,1,2");
    // The UTF-16 texts contain null bytes, so their lengths, 18 and 14, are given explicitly.
    // Their literals are split before each digit, since \0 followed by a digit would be read as
    // one octal escape. The byte E9 followed by a comma is not valid UTF-8, which is how the last
    // case differs from the one before it.
    const Case cases[] = {
        {"utf16le",
         QByteArray("\xFF\xFEN\0\xE9\0,\0"
                    "1\0,\0"
                    "2\0\r\0\n\0",
                    18),
         true},
        {"utf16be",
         QByteArray("\xFE\xFF\0N\0\xE9\0,\0"
                    "1\0,\0"
                    "2",
                    14),
         true},
        {"utf8bom", QByteArray("\xEF\xBB\xBFN\xC3\xA9,1,2\r\n"), false},
        {"utf8", QByteArray("N\xC3\xA9,1,2\n"), false},
        {"cp1252", QByteArray("N\xE9,1,2\r"), false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing writes out the buffered bytes before the file is read again by its path.
        f.close();
        QStringList lines;
        bool mark = false;
        QString error;
        ASSERT_TRUE(ReadCsvTextFile(path, lines, mark, error)) << c.name;
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        EXPECT_EQ(lines[0], expected) << c.name;
        // A line ending after the last line, whether both characters or just one, must not add an
        // empty line.
        EXPECT_EQ(lines.size(), 1) << c.name;
        // The mark is reported for the two UTF-16 files only; the UTF-8 file with a byte order
        // mark gives false.
        EXPECT_EQ(mark, c.mark) << c.name;
    }
    QStringList lines;
    bool mark;
    QString error;
    EXPECT_FALSE(ReadCsvTextFile(dir.filePath("missing.csv"), lines, mark, error));
    // The message must name the file that could not be read.
    EXPECT_TRUE(error.contains("missing.csv"));
}

// The preview shows the start of a huge value; the import takes all of it.
TEST(CsvImportEngine, AHugeValueIsShortenedInThePreviewOnly) {
    const QString huge(10 * 1000 * 1000, u'x');
    const QStringList lines = {"Name,Remark,Qty", "A,\"" + huge + "\",3", "B," + huge + ",4"};
    const CCsvLayout layout = Analyse(lines);
    EXPECT_EQ(layout.delimiter, ",");
    const QString shown = huge.left(kCsvShownChars) + "...";
    const auto preview = CsvPreviewRows(lines, layout, 3);
    ASSERT_EQ(preview.size(), 2);
    // The value is cut before its closing quote, so the opening quote has no partner and remains.
    // It counts as one of the shown characters, which leaves room for one x fewer.
    EXPECT_EQ(preview[0], (QStringList{"A", "\"" + huge.left(kCsvShownChars - 1) + "...", "3"}));
    EXPECT_EQ(preview[1], (QStringList{"B", shown, "4"}));
    EXPECT_EQ(CsvColumnNames({"Name," + huge + ",Qty"}, CCsvLayout{",", 3, 0, true}),
              (QStringList{"Name", shown, "Qty"}));
    const CCsvImportResult r = ImportCsvLines(lines, layout, Columns({1, 2, 3}));
    ASSERT_EQ(r.rows.size(), 2);
    // The import sees the whole value including the closing quote, so both quotes are removed and
    // nothing is shortened.
    EXPECT_EQ(r.rows[0][1], huge);
    EXPECT_EQ(r.rows[1][1], huge);
}

// Only the parts the fields name are taken from a line; a field beyond the
// line's parts is empty, as before.
TEST(CsvImportEngine, ALineOfAMillionFieldsImportsTheNamedOnes) {
    QString line = "first";
    // From the second on, each field holds its own column number, so a wrong column shows at once.
    for (int i = 2; i <= 1000000; ++i)
        line += u',' + QString::number(i);
    CCsvLayout layout;
    layout.delimiter = ",";
    std::vector<CCsvFieldSource> fields = Columns({1, 1000000});
    // The second reference lies one past the last column and becomes empty, which leaves
    // "999999/".
    fields.push_back(Expression("$999999/$1000001"));
    const CCsvImportResult r = ImportCsvLines({line}, layout, fields);
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0], (QStringList{"first", "1000000", "999999/"}));
    EXPECT_EQ(CsvColumnNames({line}, layout).size(), 1000000);
    // The "x" line is taken as the heading, so a single row is left, cut to two columns.
    EXPECT_EQ(CsvPreviewRows({"x", line}, CCsvLayout{",", 0, 0, true}, 2),
              (QList<QStringList>{{"first", "2"}}));
}

TEST(CsvImportEngine, LongLinesStayWhole) {
    QString longLine = "A," + QString(5000, u'x') + ",3";
    bool mark;
    // Decodes from memory, without a file, and must neither split nor cut a line of over 5000
    // characters.
    const QStringList lines = DecodeCsvText(longLine.toUtf8(), mark);
    ASSERT_EQ(lines.size(), 1);
    CCsvLayout layout;
    layout.delimiter = ",";
    const auto r = ImportCsvLines(lines, layout, Columns({2}));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].size(), 5000);
}
