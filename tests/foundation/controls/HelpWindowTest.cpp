/*
 * Opens the HTML manual in the help window and checks that sections, the contents list, links,
 * Back and pictures work. Expected headings are read from the manual's own text in m_html, apart
 * from the browser, and compared with the heading the browser reports at the top of its view.
 * Events are processed after each move, before that heading is read. The last test goes through
 * the UI service instead and finds the window it opened.
 */
#include "foundation/controls/CHelpBrowser.h"
#include "foundation/controls/CQtUiServices.h"
#include "support/help/HelpFileText.h"

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString ManualPath() {
    return ProgramFilesFolder() + QStringLiteral("/Anulex.html");
}

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_browser.resize(1000, 700);
        m_browser.show();
        m_browser.ShowAt(ManualPath(), QString());
        QApplication::processEvents();
    }
    // Resolves the target against the current page, as a clicked link would be: "#spacing" stays
    // in the manual, while "anulex_tutor.html#step-5" loads the tutorial beside it.
    void Go(const QString& relative) {
        m_browser.setSource(m_browser.source().resolved(QUrl(relative)));
        QApplication::processEvents();
    }

    CHelpBrowser m_browser;
    QString m_html = ReadProgramFile(QStringLiteral("Anulex.html"));
};

// Searches all levels of the tree for the exact text. Returns null if there is none, and the first
// match if the text occurs more than once.
QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& text) {
    const auto items = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.constFirst();
}

} // namespace

TEST_F(HelpWindowTest, EveryContextOpensWithItsHeadingAtTheTop) {
    for (int i = 1; i <= 20; ++i) {
        const QString anchor = QStringLiteral("context-%1").arg(i);
        m_browser.ShowAt(ManualPath(), anchor);
        QApplication::processEvents();
        EXPECT_EQ(m_browser.HeadingInView(), HeadingText(m_html, anchor)) << i;
    }
}

TEST_F(HelpWindowTest, ContentsListHoldsEverySectionAndOpensIt) {
    QTreeWidget& contents = m_browser.Contents();
    EXPECT_TRUE(contents.isVisible());
    const QStringList headings = SectionHeadings(m_html);
    for (const QString& heading : headings)
        EXPECT_NE(FindItem(contents, heading), nullptr) << heading.toStdString();
    QTreeWidgetItem* units = FindItem(contents, QStringLiteral("Units and inch forms"));
    ASSERT_NE(units, nullptr);
    // Sends the signal that a mouse click on the entry would cause, so no item position is needed.
    emit contents.itemClicked(units, 0);
    QApplication::processEvents();
    EXPECT_EQ(m_browser.HeadingInView(), QStringLiteral("Units and inch forms"));
}

TEST_F(HelpWindowTest, LinksBetweenSectionsAndBackReturn) {
    m_browser.ShowAt(ManualPath(), QStringLiteral("context-4"));
    QApplication::processEvents();
    QToolButton& back = m_browser.BackButton();
    Go(QStringLiteral("#spacing"));
    EXPECT_EQ(m_browser.HeadingInView(), HeadingText(m_html, QStringLiteral("spacing")));
    EXPECT_TRUE(back.isEnabled());
    back.click();
    QApplication::processEvents();
    EXPECT_EQ(m_browser.HeadingInView(), HeadingText(m_html, QStringLiteral("context-4")));

    // The tutorial opens in the same window, at its step, and Back leaves it.
    Go(QStringLiteral("anulex_tutor.html#step-5"));
    EXPECT_EQ(m_browser.HeadingInView(), QStringLiteral("5. Choose the settings and optimise"));
    // The contents list follows the document: it now holds the tutorial's steps, and after Back it
    // holds the manual's sections again.
    EXPECT_NE(FindItem(m_browser.Contents(), QStringLiteral("5. Choose the settings and optimise")), nullptr);
    back.click();
    QApplication::processEvents();
    EXPECT_TRUE(m_browser.source().path().endsWith(QStringLiteral("/Anulex.html")));
    EXPECT_NE(FindItem(m_browser.Contents(), QStringLiteral("Stocks page")), nullptr);
}

TEST_F(HelpWindowTest, ShowsTheManualsPictures) {
    const QList<HelpImage> images = Images(m_html);
    // Without any picture the loop below would pass without checking anything.
    ASSERT_FALSE(images.isEmpty());
    for (const HelpImage& image : images) {
        // The browser hands over the file's bytes, and decoding them proves that the picture
        // exists and can be read.
        const QVariant data = m_browser.loadResource(QTextDocument::ImageResource, QUrl(image.src));
        EXPECT_FALSE(QImage::fromData(data.toByteArray()).isNull()) << image.src.toStdString();
    }
}

TEST(HelpWindowService, ContextHelpOpensTheManualAtTheSection) {
    CQtUiServices ui;
    ui.ShowHelp(ManualPath(), QStringLiteral("context-5"));
    QApplication::processEvents();
    CHelpBrowser* shown = nullptr;
    // The service keeps its window to itself, so the test looks for a visible help browser among
    // the application's top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<CHelpBrowser*>(w); b && b->isVisible())
            shown = b;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->HeadingInView(), QStringLiteral("Summary page"));
}
