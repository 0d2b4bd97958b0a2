/*
 * Checks the help pages, their pictures and the tip list as plain text, without opening a browser
 * or a window. The tests read their files through ReadProgramFile, pick out headings, attributes
 * or pictures with the text helpers, and share nothing but constants, so they can run in any
 * order. The link, picture and tip tests also count what they looked at and demand a minimum, so
 * an extraction that finds nothing fails instead of passing without a check.
 */
#include "support/help/HelpFileText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A page added here is covered by the anchor, link and picture tests; the context and tip tests
// name their files themselves.
const QStringList kHelpFiles = {QStringLiteral("Anulex.html"), QStringLiteral("anulex_tutor.html")};

// A relative href such as "#context-3" has an empty scheme and so counts as inside. QUrl
// lowercases the scheme, so "HTTP:" matches too.
bool IsOutsideLink(const QString& href) {
    const QString scheme = QUrl(href).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

// F1 on each of these opens the help at context N: its section must be about it.
TEST(HelpFiles, EveryContextOpensAtASectionNamingItsWindow) {
    // Order matters: entry i - 1 belongs to context i, so "job window" at index 6 is looked for at
    // context-7. Change the size, the names and the loop bound together: a missing name would be a
    // null pointer, which becomes an empty string that any heading contains.
    const char* const names[20] = {"Stocks page",
                                   "Disc page",
                                   "Rings page",
                                   "Setting page",
                                   "Summary page",
                                   "Details page",
                                   "job window",
                                   "Stock Margins... dialog",
                                   "Generate names automatically... dialog",
                                   "Tools > Unit Settings... command",
                                   "Tools > Manage Inventory... command",
                                   "Tools > RTF Output Settings... command",
                                   "Change Units... dialog",
                                   "Report Settings... dialog",
                                   "Select Material... dialog",
                                   "Material Library... dialog",
                                   "Inventory... dialog",
                                   "Dxf Settings dialog",
                                   "Add Custom Columns To Table... dialog",
                                   "Drawing Settings dialog"};
    const QString help = ReadProgramFile(QStringLiteral("Anulex.html"));
    ASSERT_FALSE(help.isEmpty());
    for (int i = 1; i <= 20; ++i) {
        const QString anchor = QStringLiteral("context-%1").arg(i);
        // Reset on each pass, so that the level of the previous heading cannot carry over.
        int level = 0;
        const QString heading = HeadingText(help, anchor, &level);
        EXPECT_EQ(level, 2) << i;
        EXPECT_TRUE(heading.contains(QString::fromUtf8(names[i - 1]))) << i << ": " << heading.toStdString();
        // Named anchors as well as ids: any browser finds the section.
        EXPECT_TRUE(help.contains(QStringLiteral("<a name=\"%1\">").arg(anchor))) << i;
    }
}

TEST(HelpFiles, NoAnchorIsDefinedTwice) {
    for (const QString& file : kHelpFiles) {
        const QString html = ReadProgramFile(file);
        QStringList ids = AttributeValues(html, QStringLiteral("[a-z0-9]+"), QStringLiteral("id"));
        // Sorting puts equal ids side by side, so comparing neighbours is enough: b, a, b becomes
        // a, b, b and fails at the last pair. The list is built per page, so both pages may use
        // the same id.
        ids.sort();
        for (qsizetype i = 1; i < ids.size(); ++i)
            EXPECT_NE(ids[i - 1], ids[i]) << file.toStdString();
    }
}

TEST(HelpFiles, EveryLinkOfBothFilesResolves) {
    int checked = 0;
    for (const QString& file : kHelpFiles) {
        const QString html = ReadProgramFile(file);
        ASSERT_FALSE(html.isEmpty()) << file.toStdString();
        for (const QString& href : AttributeValues(html, QStringLiteral("a"), QStringLiteral("href"))) {
            if (IsOutsideLink(href))
                continue;
            const qsizetype hash = href.indexOf(u'#');
            // "anulex_tutor.html#x" splits into that file and "x". "#x" leaves the target empty,
            // which means the current page. Without a hash only the file itself is checked.
            const QString target = hash < 0 ? href : href.left(hash);
            const QString fragment = hash < 0 ? QString() : href.mid(hash + 1);
            const QString targetHtml = target.isEmpty() ? html : ReadProgramFile(target);
            EXPECT_FALSE(targetHtml.isEmpty()) << file.toStdString() << ": " << href.toStdString();
            if (!fragment.isEmpty()) {
                EXPECT_TRUE(AnchorNames(targetHtml).contains(fragment))
                    << file.toStdString() << ": " << href.toStdString();
            }
            // Outside links never get here, so the minimum below counts inside links only, summed
            // over both pages.
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

TEST(HelpFiles, EveryPictureOfBothFilesIsThereAndReadable) {
    int pictures = 0;
    for (const QString& file : kHelpFiles) {
        for (const HelpImage& image : Images(ReadProgramFile(file))) {
            const QString path = QDir(ProgramFilesFolder()).filePath(image.src);
            EXPECT_TRUE(QFile::exists(path)) << file.toStdString() << ": " << image.src.toStdString();
            // Loading the picture also catches a file that exists but cannot be decoded.
            EXPECT_FALSE(QImage(path).isNull()) << image.src.toStdString();
            EXPECT_FALSE(image.alt.isEmpty()) << image.src.toStdString();
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 12);
}

// Each tip ends by naming the section of the manual that tells more.
TEST(HelpFiles, EveryTipNamesASectionOfTheManual) {
    const QStringList sections = SectionHeadings(ReadProgramFile(QStringLiteral("Anulex.html")));
    const QRegularExpression see(QStringLiteral("See \"(.+)\" in the help\\.$"));
    int tips = 0;
    for (const QString& line : ReadProgramFile(QStringLiteral("Tips.txt")).split(u'\n')) {
        // Blank lines, indented lines and lines starting with a semicolon are not tips; any other
        // line must match the pattern.
        if (line.isEmpty() || line.startsWith(u' ') || line.startsWith(u'\t') || line.startsWith(u';'))
            continue;
        const auto match = see.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        // The quoted text must equal a whole heading, case included; part of one is not enough.
        EXPECT_TRUE(sections.contains(match.captured(1))) << match.captured(1).toStdString();
        ++tips;
    }
    EXPECT_GE(tips, 15);
}
