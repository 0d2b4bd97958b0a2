/*
 * Clicks links and calls the static functions of CHyperLink, then compares the outcome with what
 * two recorders noted. The fake UI services note opened addresses and shown messages, and the
 * Started record notes the program launched through the HTML handler. An address goes to the
 * desktop first; when the fake desktop refuses, the handler command is used, and when that is
 * empty too, an error code comes back and a click turns it into a message. Widget tests set the
 * text, URL or geometry before calling PreSubclassWindow, because that call derives the address,
 * tooltip and size from them.
 */
#include "ControlsTestApp.h"
#include "foundation/controls/CHyperLink.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Started {
    QString program;
    QStringList args;
    int calls = 0;
};

// Links whose HTML handler is `handler` and whose starts are recorded.
class HyperLinkTest : public ::testing::Test {
protected:
    void SetUp() override { ControlsApp(); }
    // Both lambdas hold `this`, so a handler must not outlive the fixture. The command is fetched
    // when the link asks for it, which means a test may fill `handler` before or after making the
    // link. Returning true reports a successful start.
    CHtmlHandler Handler() {
        return {[this] { return handler; },
                [this](const QString& program, const QStringList& args) {
                    started.program = program;
                    started.args = args;
                    ++started.calls;
                    return true;
                }};
    }

    CScopedFakeUiServices ui;
    QString handler;
    Started started;
};

TEST_F(HyperLinkTest, DesktopOpeningMarksTheLinkVisited) {
    CHyperLink link;
    link.SetHtmlHandler(Handler());
    link.SetURL("https://example.org/anulex?v=221");
    link.setText("Visit us");
    link.PreSubclassWindow();
    EXPECT_EQ(link.CurrentColour(), CHyperLink::kLinkColour);
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(ui->opened.size(), 1);
    EXPECT_EQ(ui->opened.front(), "https://example.org/anulex?v=221");
    EXPECT_TRUE(link.GetVisited());
    EXPECT_EQ(link.CurrentColour(), CHyperLink::kVisitedColour);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(started.calls, 0);
}

TEST_F(HyperLinkTest, FailingLinkStartsTheRegisteredHtmlHandlerWithTheLink) {
    // With the desktop refusing, the command line below comes into play. It is split at spaces
    // with the quotes removed, and cut at the quoted %u, where the address goes in, so --extra
    // never reaches the program.
    ui->desktopStarts = false;
    handler = "/usr/bin/browser --new-window \"%u\" --extra";
    EXPECT_EQ(CHyperLink::GotoURL("https://example.org", Handler()), CHyperLink::kOpened);
    EXPECT_EQ(started.program, "/usr/bin/browser");
    EXPECT_EQ(started.args, (QStringList{"--new-window", "https://example.org"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(HyperLinkTest, FailingLinkWithoutHandlerShowsTheMessageForTheCode) {
    ui->desktopStarts = false;
    CHyperLink link;
    link.SetHtmlHandler(Handler());
    link.setText("https://example.org");
    link.PreSubclassWindow();
    // No URL was set, so the link has taken its text as the address.
    EXPECT_EQ(link.GetURL(), "https://example.org");
    QTest::mouseClick(&link, Qt::LeftButton);
    // A failed opening must leave the link unvisited, otherwise its colour would claim a page was
    // seen.
    EXPECT_FALSE(link.GetVisited());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ui->messages[0].text, "Unable to open hyperlink:\n\nThere is no application associated\n"
                                    "with the given filename extension.");
}

TEST_F(HyperLinkTest, MissingLocalFileIsReportedAsNotFound) {
    ui->desktopStarts = false;
    // The handler is empty here as well, yet the code differs from the missing-association case: a
    // local path that does not exist is told apart from a file that no program opens.
    EXPECT_EQ(CHyperLink::GotoURL("/no/such/folder/page.htm", Handler()), CHyperLink::kFileNotFound);
}

TEST_F(HyperLinkTest, ErrorTexts) {
    CHyperLink::ReportError(26);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Unable to open hyperlink:\n\nA sharing violation occurred. ");
    EXPECT_EQ(CHyperLink::ErrorText(2), "The specified file was not found.");
    EXPECT_EQ(CHyperLink::ErrorText(99), "Unknown Error (99) occurred.");
    // Code 1 has no text of its own although it is small, so it takes the same numbered fallback
    // as 99.
    EXPECT_EQ(CHyperLink::ErrorText(1), "Unknown Error (1) occurred.");
}

TEST(HyperLinkCommand, CutsAtThePlaceholderAndAppendsTheLink) {
    // %u, %U and %f end the command and are replaced by the link, while %i is dropped and reading
    // goes on, so "viewer %i --open %u" gives viewer, --open, L. Without a placeholder the link is
    // appended. When no program name remains, as for "" and "%u", the list is empty, not a list
    // holding just the link.
    struct Case {
        const char* command;
        QStringList expected;
    } cases[] = {
        {"firefox %u", {"firefox", "L"}},
        {"firefox %U --x", {"firefox", "L"}},
        {"\"/opt/my browser/run\" -a \"%f\"", {"/opt/my browser/run", "-a", "L"}},
        {"viewer %i --open %u", {"viewer", "--open", "L"}},
        {"plain", {"plain", "L"}},
        {"", {}},
        {"%u", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHyperLink::BuildHandlerCommand(c.command, "L"), c.expected) << c.command;
}

TEST_F(HyperLinkTest, HoverColourWhileTheMouseIsOver) {
    CHyperLink link;
    link.SetHtmlHandler(Handler());
    link.setText("x");
    link.PreSubclassWindow();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&link, &enter);
    EXPECT_TRUE(link.IsHovering());
    const QColor hl = QApplication::palette().color(QPalette::Highlight);
    // The colour is packed with red in the lowest byte: red 1, green 2, blue 3 gives 1 + 512 +
    // 196608 = 197121. QColor::rgb() has red and blue the other way round and would not match.
    EXPECT_EQ(link.CurrentColour(), std::uint32_t(hl.red() + 256 * hl.green() + 65536 * hl.blue()));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.IsHovering());
    EXPECT_EQ(link.CurrentColour(), CHyperLink::kLinkColour);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link.toolTip(), "x");
}

TEST_F(HyperLinkTest, AdjustsSizeKeepingTheAlignment) {
    QWidget parent;
    CHyperLink link(&parent);
    link.setText("www");
    link.setAlignment(Qt::AlignRight | Qt::AlignTop);
    link.setGeometry(10, 20, 300, 40);
    link.PreSubclassWindow();
    const QSize text = QFontMetrics(link.font()).size(0, "www");
    // Right alignment keeps the right edge, 10 + 300 = 310, so the left edge moves to 310 minus
    // the text width. Top alignment keeps y at 20 while the height shrinks to the text.
    EXPECT_EQ(link.geometry(), QRect(310 - text.width(), 20, text.width(), text.height()));
}

} // namespace
