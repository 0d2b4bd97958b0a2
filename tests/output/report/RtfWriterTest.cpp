/*
 * Drives CRtfWriter and its helpers and compares the bytes they produce with fixtures or literals.
 * Most tests go through RtfWriterTest::Output, which opens a writer on a file in a temporary
 * folder, runs the given calls, closes it and reads the file back. Closing adds the final brace,
 * and the header is written only on request, so many expected texts end in a brace that has no
 * opening partner. Pictures are small metafile headers made by MetafileOfSize, with just the
 * fields the tests need.
 */
#include "foundation/util/Profile.h"
#include "output/report/CRtfWriter.h"
#include "output/report/RtfText.h"
#include "support/ScopedTestProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Ends only this helper on failure; the test is marked as failed but goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Fixture(const char* name) {
    return ReadAll(QStringLiteral(ANULEX_TEST_DATA "/") + QString::fromLatin1(name));
}

// A minimal metafile header whose frame is width x height millimetres.
QByteArray MetafileOfSize(int widthMm, int heightMm) {
    // Everything not set below stays zero, among it the left and top of the frame, so right and
    // bottom alone give the size.
    QByteArray b(108, '\0');
    const auto put = [&](int at, std::uint32_t v) {
        // Low byte first: 108 becomes 6C 00 00 00.
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(0, 1);
    put(4, 108);
    // The frame is in hundredths of a millimetre: 100 mm is stored as 10000, the number that later
    // appears after \picw.
    put(32, static_cast<std::uint32_t>(widthMm * 100));
    put(36, static_cast<std::uint32_t>(heightMm * 100));
    put(40, 0x464D4520);
    put(48, 108);
    return b;
}

class RtfWriterTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    // The bytes a writer leaves after `write`, with the default page size.
    template <typename F>
    QByteArray Output(F write, const QString& headerTemplate = QString()) {
        CRtfWriter writer(Path(QStringLiteral("out.rtf")), headerTemplate, 1);
        writer.SetPageSize(CRtfWriter::kDefaultPageWidth, CRtfWriter::kDefaultPageHeight);
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns
        // nothing.
        EXPECT_TRUE(writer.Open());
        write(writer);
        EXPECT_TRUE(writer.Close());
        // Read only after Close, since until then the path still holds the earlier file or none.
        return ReadAll(Path(QStringLiteral("out.rtf")));
    }

    ScopedTestProfile profile;
    QTemporaryDir dir;
};

TEST_F(RtfWriterTest, HeadingsParagraphsTableAndPageBreakByteForByte) {
    const QByteArray out = Output([](CRtfWriter& w) {
        w.WriteDefaultHeader();
        w.WriteHeading1(QStringLiteral("Job Report"));
        w.WriteHeading3(QStringLiteral("Parts"));
        w.WriteNormalParagraph();
        w.WriteTableHeader({QStringLiteral("Name"), QStringLiteral("Qty")}, {'l', 'r'}, {50, 50}, -1);
        w.WriteTable({QStringLiteral("R1"), QStringLiteral("2")});
        w.WritePageBreak();
    });
    EXPECT_EQ(out, Fixture("basic.rtf"));
}

TEST_F(RtfWriterTest, TwelveColumnsContinueOnARowOfTenCells) {
    QStringList captions;
    std::vector<char> align;
    std::vector<std::uint16_t> widths;
    for (int i = 0; i < 12; ++i) {
        captions << QStringLiteral("C%1").arg(i);
        // Picks one letter of the text by index, so the alignments run l, r, c, l and so on, and a
        // shift by one column changes the bytes.
        align.push_back("lrc"[i % 3]);
        widths.push_back(10);
    }
    const QByteArray out = Output([&](CRtfWriter& w) { w.WriteTableHeader(captions, align, widths, 0); });
    // The fragment holds just the table rows; the brace is the one Close adds.
    EXPECT_EQ(out, Fixture("twelve_columns.fragment") + "}");
}

TEST_F(RtfWriterTest, NineteenCellRowIsTenCellsThenOneEmptyAndNine) {
    QStringList captions;
    QStringList body;
    std::vector<char> align;
    std::vector<std::uint16_t> widths;
    for (int i = 0; i < 19; ++i) {
        captions << QStringLiteral("H%1").arg(i);
        body << QStringLiteral("B%1").arg(i);
        align.push_back("lrc"[i % 3]);
        widths.push_back(10);
    }
    const QByteArray out = Output([&](CRtfWriter& w) {
        w.WriteTableHeader(captions, align, widths, 0);
        w.WriteTable(body);
        // Exactly ten cells fill the first group, which is the boundary where no continuation row
        // may follow.
        w.WriteTable(body.mid(0, 10), true); // nothing left after the first group
    });
    EXPECT_EQ(out, Fixture("nineteen_columns.fragment") + "}");
}

TEST_F(RtfWriterTest, WriteTextKeepsBytesBelow255AndEscapesTheRest) {
    const QByteArray out = Output([](CRtfWriter& w) {
        w.WriteText(QString(QChar(0xE9)) + QChar(0xFF) + QChar(0x20AC) + QChar(0xFFFD));
    });
    // 0xE9 is 233 and stays one raw byte, while 0xFF is 255 and already needs the escape. The
    // question mark is what a reader without Unicode support shows instead. Codes above 32767 stay
    // positive here, unlike in RtfEscape.
    EXPECT_EQ(out, QByteArray("\xE9\\u255?\\u8364?\\u65533?}"));
}

struct EscapeCase {
    const char16_t* text;
    const char* rtf;
};

class RtfEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscapeTest, UserTextCannotBreakTheDocument) {
    EXPECT_EQ(RtfEscape(QString::fromUtf16(GetParam().text)), QString::fromLatin1(GetParam().rtf));
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RtfEscapeTest,
    ::testing::Values(EscapeCase{u"plain 1.5", "plain 1.5"}, EscapeCase{u"a\\b", "a\\\\b"},
                      EscapeCase{u"}{\\field{\\*\\fldinst X}}", "\\}\\{\\\\field\\{\\\\*\\\\fldinst X\\}\\}"},
                      EscapeCase{u"one\ntwo\r\nthree\rfour", "one\\line two\\line three\\line four"},
                      EscapeCase{u"tab\there", "tab\\tab here"}, EscapeCase{u"bell\a", "bell"},
                      EscapeCase{u"\u00e9\u20ac\uffff", "\\u233?\\u8364?\\u-1?"}));

TEST_F(RtfWriterTest, UserTextInHeadingsCellsAndHeaderValuesIsEscaped) {
    const QByteArray out = Output([](CRtfWriter& w) {
        w.WriteHeading1(QStringLiteral("}{\\page"));
        w.WriteTableHeader({QStringLiteral("{x}")}, {'l'}, {1}, 0);
        w.WriteTable({QStringLiteral("a\\b")});
    });
    EXPECT_TRUE(out.contains("\\fs32 \\}\\{\\\\page\\par"));
    EXPECT_TRUE(out.contains("\\ql \\{x\\}\\cell "));
    EXPECT_TRUE(out.contains("\\ql a\\\\b\\cell "));
    // The escaped caption has a backslash before its closing brace, so this plain form could only
    // come from a caption written as it was given.
    EXPECT_FALSE(out.contains("{x}"));
}

// WriteTableRtf takes cells that are RTF already, so escaping any user text in them is up to the
// caller.
TEST_F(RtfWriterTest, TheRtfVariantPassesProgramFieldsThrough) {
    const QByteArray out = Output([](CRtfWriter& w) {
        w.WriteTableHeader({QStringLiteral(" ")}, {'c'}, {10}, 0);
        w.WriteTableRtf({QStringLiteral("{\\field x}")});
    });
    EXPECT_TRUE(out.contains("\\qc {\\field x}\\cell "));
}

TEST_F(RtfWriterTest, OneLineFeedAfterMoreThan5000Characters) {
    const QByteArray out = Output([](CRtfWriter& w) {
        w.WriteText(QString(5000, QLatin1Char('a')));
        w.WriteText(QStringLiteral("b")); // 5000 is not above the limit
        w.WriteText(QStringLiteral("c"));
    });
    // The length is tested before a piece is written: at 5000 "b" still goes on the same line, at
    // 5001 a line feed comes before "c". Readers of RTF skip such line feeds, so the text is
    // unchanged.
    EXPECT_EQ(out, QByteArray(5000, 'a') + "b\nc}");
}

TEST_F(RtfWriterTest, HeaderTemplateBeforeItsLastBraceReplacesTheBuiltInOne) {
    const QString tpl = Path(QStringLiteral("Header.rtf"));
    WriteAll(tpl, "{\\rtf1 Project: $P$ Customer: $C$ \\par}\r\n");
    const QByteArray out = Output(
        [](CRtfWriter& w) {
            // Placeholders and values are paired by position. $C$ is third and there are two
            // values, so it is replaced by nothing, which leaves two spaces before \par.
            w.WriteHeader({QStringLiteral("$P$"), QString(), QStringLiteral("$C$")},
                          {QStringLiteral("Plates {A}"), QStringLiteral("ignored")});
        },
        tpl);
    // The template is cut at its last brace, line end included; the brace seen here is written by
    // Close.
    EXPECT_EQ(out, QByteArray("{\\rtf1 Project: Plates \\{A\\} Customer:  \\par}"));
}

TEST_F(RtfWriterTest, ShortOrBracelessTemplatesGiveTheBuiltInHeader) {
    const QByteArray builtIn = Output([](CRtfWriter& w) { w.WriteDefaultHeader(); });
    // 638 bytes of header and the closing brace. The size is checked first so that the comparisons
    // below cannot pass on two empty outputs.
    ASSERT_EQ(builtIn.size(), 638 + 1);
    const QString tpl = Path(QStringLiteral("Header.rtf"));
    for (const QByteArray& content :
         {QByteArray("{\\rtf1 ab}"), QByteArray("}}}no closing brace after three"), QByteArray()}) {
        // Output makes a new writer each time, so every round works from the content just written.
        WriteAll(tpl, content);
        EXPECT_EQ(Output([](CRtfWriter& w) { w.WriteDefaultHeader(); }, tpl), builtIn) << content.constData();
    }
    EXPECT_EQ(Output([](CRtfWriter& w) { w.WriteDefaultHeader(); }, Path(QStringLiteral("missing.rtf"))),
              builtIn);
}

TEST_F(RtfWriterTest, PictureOf100By50MillimetresAtItsOwnSize) {
    const QString emf = Path(QStringLiteral("Layout-1.WMF"));
    WriteAll(emf, MetafileOfSize(100, 50));
    bool written = false;
    const QByteArray out = Output([&](CRtfWriter& w) { written = w.WritePicture(emf, false); });
    EXPECT_TRUE(written);
    const QByteArray hex = MetafileOfSize(100, 50).toHex();
    // 100 mm is 100 / 25.4 x 1440 = 5669.3 twips and 50 mm is 2834.6, both cut to whole twips. The
    // picture's bytes follow as hex digits, unchanged.
    EXPECT_EQ(out, "\\par{\\pict\\piccropl0\\piccropr-10\\piccropt-10\\piccropb-10\\picw10000\\pich5000"
                   "\\picwgoal5669\\pichgoal2834\\wmetafile8\\emfblip " +
                       hex + "}\\par}");
}

TEST_F(RtfWriterTest, FittedPictureIsBoundByThePageWidthWithWord97Scales) {
    // Set before Output creates the writer, so the option is in place whenever the writer reads
    // it.
    WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Wrd97Rtf"), 1);
    const QString emf = Path(QStringLiteral("wide.WMF"));
    WriteAll(emf, MetafileOfSize(300, 100));
    const QByteArray out = Output([&](CRtfWriter& w) { w.WritePicture(emf, true); });
    // 0.95 x 8736 / 17007 = 0.488: goal 8299 x 2766 twips.
    EXPECT_TRUE(out.contains("{\\pict\\picscalex48\\picscaley48\\piccropl0"));
    // The source size stays 300 by 100 mm; only the goal shrinks. The height is 5669 x 0.488 =
    // 2766, so both sides keep their proportion.
    EXPECT_TRUE(out.contains("\\picw30000\\pich10000\\picwgoal8299\\pichgoal2766\\"));
}

// Frames as wide as the 32-bit fields allow (a damaged or hostile picture):
// every size written is a positive 32-bit number, and each side stays visible.
TEST_F(RtfWriterTest, PictureOfAnyFrameKeepsItsSizesInRange) {
    struct Frame {
        std::int32_t left, top, right, bottom;
    };
    // From INT32_MIN to INT32_MAX the width is 4294967295, which no longer fits a signed 32-bit
    // number, so a plain subtraction in that type would overflow.
    const Frame frames[] = {
        {INT32_MIN, 0, INT32_MAX, 5000},
        {0, INT32_MIN, 10000, INT32_MAX},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
    };
    const QString emf = Path(QStringLiteral("huge.WMF"));
    for (const Frame& fr : frames) {
        // Starts from a valid header and changes only the frame, so the file is still recognised
        // as a metafile and its sizes get written.
        QByteArray bytes = MetafileOfSize(1, 1);
        const auto put = [&](int at, std::int32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        };
        put(24, fr.left);
        put(28, fr.top);
        put(32, fr.right);
        put(36, fr.bottom);
        WriteAll(emf, bytes);
        for (bool fit : {false, true}) {
            const QString out = QString::fromLatin1(Output([&](CRtfWriter& w) { w.WritePicture(emf, fit); }));
            for (const char* key : {"picw", "pich", "picwgoal", "pichgoal"}) {
                // Digits must follow the key directly, so "picw" does not match \picwgoal. The
                // optional minus sign is captured too, which lets a negative size be seen.
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("\\\\%1(-?\\d+)").arg(QLatin1String(key))).match(out);
                ASSERT_TRUE(m.hasMatch()) << key;
                bool ok = false;
                const int v = m.captured(1).toInt(&ok);
                // toInt reports failure for a number beyond 32 bits, so ok covers the upper bound
                // and v >= 1 the lower.
                EXPECT_TRUE(ok && v >= 1) << key << " " << m.captured(1).toStdString() << " fit " << fit;
            }
        }
    }
}

TEST_F(RtfWriterTest, MissingFilesAndNonMetafilesAreNeverEmbedded) {
    const QString other = Path(QStringLiteral("Layout-2.WMF"));
    WriteAll(other, QByteArray("not a picture at all, just some bytes of another kind"));
    const QByteArray out = Output([&](CRtfWriter& w) {
        EXPECT_FALSE(w.WritePicture(Path(QStringLiteral("none.WMF")), true));
        EXPECT_FALSE(w.WritePicture(other, true));
        EXPECT_FALSE(w.WritePicture(QString(), true));
    });
    // Each refused call returns false and writes nothing, not even an empty paragraph, so only the
    // closing brace is left.
    EXPECT_EQ(out, QByteArray("}"));
}

TEST_F(RtfWriterTest, NothingReplacesTheOldFileUntilCloseAndAFailedOpenSaysSo) {
    const QString path = Path(QStringLiteral("out.rtf"));
    WriteAll(path, "old report");
    {
        // Close is not called here: the destructor at the end of the block completes the file and
        // puts it in place of the old one.
        CRtfWriter writer(path, QString(), 1);
        ASSERT_TRUE(writer.Open());
        writer.WriteText(QStringLiteral("{\\rtf1 new"));
        EXPECT_EQ(ReadAll(path), QByteArray("old report"));
    }
    EXPECT_EQ(ReadAll(path), QByteArray("{\\rtf1 new}"));
    CRtfWriter blocked(Path(QStringLiteral("no/such/folder/out.rtf")), QString(), 1);
    EXPECT_FALSE(blocked.Open());
    // Close must also report the failure, so a caller that checks only Close still learns that
    // nothing was written.
    EXPECT_FALSE(blocked.Close());
}

// Each way a page break meets what follows it, in the form LibreOffice and
// Word both keep (never \page straight after a table row).
struct BreakCase {
    const char* name;
    std::function<void(CRtfWriter&)> after; // written after two breaks in a row
    const char* expected;                   // the bytes from the end of the table row on
};

// Uses WithParamInterface because RtfWriterTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class RtfPageBreakTest : public RtfWriterTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(RtfPageBreakTest, BreakTakesEffectOnceWhateverFollows) {
    const QString emf = Path(QStringLiteral("Layout-1.WMF"));
    WriteAll(emf, MetafileOfSize(10, 10));
    const QByteArray out = Output([&](CRtfWriter& w) {
        w.WriteTableHeader({QStringLiteral("A")}, {'l'}, {1}, 0);
        w.WriteTable({QStringLiteral("1")});
        w.WriteNormalParagraph();
        // A break is held back until the next thing is written, so two in a row become one and
        // start no empty page.
        w.WritePageBreak();
        w.WritePageBreak();
        GetParam().after(w);
    });
    // 15 is the length of the searched text, so the tail starts right after the table row.
    const QByteArray tail = out.mid(out.indexOf("\\ql 1\\cell \\row") + 15);
    EXPECT_TRUE(tail.startsWith(GetParam().expected)) << tail.left(120).constData();
    // The count also finds \pagebb, which begins with the same letters, so it proves that exactly
    // one break was written in either form.
    EXPECT_EQ(out.count("\\page"), 1);
}

// A heading or picture carries the break as \pagebb on its own paragraph. Table rows and raw text
// get an empty paragraph and then \page, and at the end of the document \page stands alone.
INSTANTIATE_TEST_SUITE_P(
    Followers, RtfPageBreakTest,
    ::testing::Values(
        BreakCase{"Heading3", [](CRtfWriter& w) { w.WriteHeading3(QStringLiteral("H")); },
                  "\\pard\\f0\\fs20\\pard\\pagebb\\keepn\\s3\\sb240\\sa60\\b\\f0\\fs26 H\\par"},
        BreakCase{"Heading1", [](CRtfWriter& w) { w.WriteHeading1(QStringLiteral("H")); },
                  "\\pard\\f0\\fs20\\pard\\pagebb\\keepn\\s1"},
        BreakCase{"Picture",
                  [](CRtfWriter& w) {
                      // The table of cases is built outside the fixture and cannot reach its
                      // folder, so the picture is found beside the writer's output file.
                      w.WritePicture(QFileInfo(w.OutputPath()).dir().filePath(QStringLiteral("Layout-1.WMF")),
                                     true);
                  },
                  "\\pard\\f0\\fs20\\par\\pard\\pagebb{\\pict"},
        BreakCase{"Table",
                  [](CRtfWriter& w) {
                      w.WriteTableHeader({QStringLiteral("B")}, {'l'}, {1}, 0);
                      w.WriteTable({QStringLiteral("2")});
                  },
                  "\\pard\\f0\\fs20\\par\\page\\trowd"},
        BreakCase{"RowOfTheLastTable", [](CRtfWriter& w) { w.WriteTable({QStringLiteral("2")}); },
                  "\\pard\\f0\\fs20\\par\\page\\trowd"},
        BreakCase{"RawText", [](CRtfWriter& w) { w.WriteText(QStringLiteral("\\pard x")); },
                  "\\pard\\f0\\fs20\\par\\page\\pard x}"},
        BreakCase{"EndOfDocument", [](CRtfWriter&) {}, "\\pard\\f0\\fs20\\page}"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RtfWriterTest, MissingPictureLeavesTheBreakToTheHeadingAfterIt) {
    const QByteArray out = Output([&](CRtfWriter& w) {
        w.WritePageBreak();
        // A picture that cannot be written must not use up the waiting break, or the heading would
        // stay on the old page.
        EXPECT_FALSE(w.WritePicture(Path(QStringLiteral("none.WMF")), true));
        w.WriteHeading3(QStringLiteral("H"));
    });
    EXPECT_EQ(out,
              QByteArray("\\pard\\pagebb\\keepn\\s3\\sb240\\sa60\\b\\f0\\fs26 H\\par\\pard\\b0\\f1\\fs20}"));
}

// A picture over the cap is not embedded; a paragraph in its place names it.
// The file is sparse: its size costs no disk.
TEST_F(RtfWriterTest, PictureTooLargeToEmbedIsNamedInItsPlace) {
    const QString emf = Path(QStringLiteral("Layout-3.WMF"));
    WriteAll(emf, MetafileOfSize(100, 50));
    {
        QFile f(emf);
        // One byte over the limit. Growing the file keeps its valid header, so the size alone can
        // be the reason for refusing it.
        ASSERT_TRUE(f.resize(CRtfWriter::kMaxPictureBytes + 1));
    }
    // Starts as true so that the false checked below has to come from WritePicture.
    bool written = true;
    const QByteArray out = Output([&](CRtfWriter& w) {
        w.WritePageBreak();
        written = w.WritePicture(emf, true);
    });
    EXPECT_FALSE(written);
    EXPECT_FALSE(out.contains("\\pict"));
    // The paragraph that replaces the picture takes over the waiting break.
    EXPECT_EQ(out, "\\par\\pard\\pagebb " +
                       RtfEscape(CRtfWriter::PictureTooLargeText(QStringLiteral("Layout-3.WMF"),
                                                                 CRtfWriter::kMaxPictureBytes + 1))
                           .toLatin1() +
                       "\\par}");
    // A megabyte is 1048576 bytes here: 86000000 / 1048576 = 82.02, shown as 82.0.
    EXPECT_EQ(CRtfWriter::PictureTooLargeText(QStringLiteral("Layout-3.WMF"), 86'000'000),
              QStringLiteral("The picture Layout-3.WMF is too large to embed (82.0 MB; at most 64 MB)."));
}

TEST(RtfUnitsTest, TwipsTruncate) {
    EXPECT_EQ(MmToTwips(100), 5669);
    EXPECT_EQ(MmToTwips(50), 2834);
    EXPECT_EQ(InchesToTwips(2.2), 3168);
    // 0.0007 x 1440 = 1.008, cut to 1.
    EXPECT_EQ(InchesToTwips(0.0007), 1);
}

TEST(RtfColumnsTest, LoadStopsAtTheEndEntry) {
    // A null caption alone does not end the table: the second entry has a width and becomes a
    // column with an empty caption. The last entry, with no width or alignment either, is the end.
    static const RtfColumnDef table[] = {
        {"Name", 30, 'l'}, {nullptr, 20, 'c'}, {"Qty", 50, 'r'}, {nullptr, 0, 0}};
    // Old content in the lists must be replaced, not added to.
    QStringList captions{QStringLiteral("stale")};
    std::vector<char> align;
    std::vector<std::uint16_t> widths;
    LoadRtfColumns(table, captions, align, widths);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Name"), QString(), QStringLiteral("Qty")}));
    EXPECT_EQ(align, (std::vector<char>{'l', 'c', 'r'}));
    EXPECT_EQ(widths, (std::vector<std::uint16_t>{30, 20, 50}));
}

} // namespace

// A picture whose digits span many read pieces and buffer loads: the digits
// and line feeds are those of writing each pair of digits through the
// line-feed rule of WriteText.
TEST_F(RtfWriterTest, LargePictureDigitsFollowTheLineFeedRule) {
    const QString emf = Path(QStringLiteral("Layout-1.WMF"));
    QByteArray picture = MetafileOfSize(100, 50);
    std::uint32_t seed = 12345;
    for (int i = 0; i < 700000; ++i) {
        // A fixed seed and unsigned arithmetic, which wraps at 32 bits, give the same bytes on
        // every run.
        seed = seed * 1664525u + 1013904223u;
        picture.append(static_cast<char>(seed >> 24));
    }
    WriteAll(emf, picture);
    const QByteArray out = Output([&](CRtfWriter& w) { EXPECT_TRUE(w.WritePicture(emf, false)); });

    QByteArray expected;
    long long since = 0;
    const auto put = [&](const QByteArray& text) {
        // Tested before each piece, as in the writer. The opening pieces take 4 + 117 = 121
        // characters, so the first line feed comes after 2440 pairs of digits, at 5001; later
        // lines hold 2501 pairs, or 5002 digits.
        if (since > CRtfWriter::kLineBreakAfter) {
            expected.append('\n');
            since = 0;
        }
        since += text.size();
        expected.append(text);
    };
    put("\\par");
    put("{\\pict\\piccropl0\\piccropr-10\\piccropt-10\\piccropb-10\\picw10000\\pich5000"
        "\\picwgoal5669\\pichgoal2834\\wmetafile8\\emfblip ");
    const QByteArray hex = picture.toHex();
    // Two digits at a time, so a line feed can fall between bytes of the picture but not inside
    // one.
    for (qsizetype i = 0; i < hex.size(); i += 2)
        put(hex.mid(i, 2));
    put("}");
    put("\\par");
    put("}");
    ASSERT_EQ(out.size(), expected.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print well over a million digits.
    EXPECT_TRUE(out == expected);
}
