/*
 * Runs the layout checker on small windows built on purpose and compares its fault lines with what
 * each window should give. A FaultCase carries a function that fills an empty window and a part of
 * the expected line; the single parameterised test builds the window, has LayoutFaultsAt show and
 * check it at 400x300, and accepts exactly one fault or none. Showing widgets needs a QApplication
 * to exist before the tests run.
 */
#include "support/gui/LayoutCheck.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Small windows, each with one fault the checker must name, and one without.
struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest allows there.
    const char* name;
    std::function<void(QWidget&)> build;
    const char* fault; // a part of the one expected fault line; empty: no fault
    EScrolling scrolling = EScrolling::Allowed;
};

// A scroll area whose contents need 600 x 100.
void AddWideContents(QWidget& window) {
    auto* layout = new QVBoxLayout(&window);
    auto* scroller = new QScrollArea(&window);
    scroller->setWidgetResizable(true);
    auto* contents = new QWidget;
    // The resizable contents would otherwise shrink to the viewport. In a window 400 wide this
    // minimum forces scrolling, which one case allows and the other reports.
    contents->setMinimumSize(600, 100);
    scroller->setWidget(contents);
    layout->addWidget(scroller);
}

// Without a layout the geometry set here stays put when the window is resized, so the cases can
// rely on exact pixels.
void PlaceAt(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(x, y, width, height);
}

// Positions are chosen for a 400x300 window and so that no second fault arises: the button at x
// 350 with width 80 ends at 430, past the edge, yet has room for its text.
const FaultCase kCases[] = {
    {"LaidOut",
     [](QWidget& window) {
         auto* layout = new QVBoxLayout(&window);
         layout->addWidget(new QLabel(QStringLiteral("Kerf :"), &window));
         layout->addWidget(new QPushButton(QStringLiteral("Optimize"), &window));
     },
     ""},
    {"Overlapping",
     [](QWidget& window) {
         // The two buttons share 40x20 pixels, from (50,20) on.
         PlaceAt(new QPushButton(QStringLiteral("A"), &window), 10, 10, 80, 30);
         PlaceAt(new QPushButton(QStringLiteral("B"), &window), 50, 20, 80, 30);
     },
     "overlaps"},
    {"Outside",
     [](QWidget& window) { PlaceAt(new QPushButton(QStringLiteral("Far"), &window), 350, 10, 80, 30); },
     "lies outside"},
    {"ClippedLabel",
     [](QWidget& window) {
         PlaceAt(new QLabel(QStringLiteral("Overall Utilazation %"), &window), 10, 10, 40, 30);
     },
     "text needs"},
    {"ClippedButton",
     [](QWidget& window) {
         PlaceAt(new QPushButton(QStringLiteral("Import Stocks from database"), &window), 10, 10, 60, 30);
     },
     "text needs"},
    {"ColumnOutOfReach",
     [](QWidget& window) {
         auto* table = new QTableView(&window);
         auto* model = new QStandardItemModel(2, 4, table);
         model->setHorizontalHeaderLabels({"Ring Name", "No Per Layout", "Total", "Remarks"});
         table->setModel(model);
         // Four columns of 100 need 400, more than the table's 380, so the fourth, from 300 to
         // 400, is cut off while the first three can be seen.
         table->horizontalHeader()->setDefaultSectionSize(100);
         table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
         PlaceAt(table, 10, 10, 380, 200);
     },
     "\"Remarks\""},
    {"ScrolledContents", AddWideContents, ""},
    {"ContentsThatMustShowWhole", AddWideContents, "must scroll", EScrolling::NotNeeded},
    {"DocumentWindowsInTheWorkspace",
     [](QWidget& window) {
         auto* area = new QMdiArea(&window);
         PlaceAt(area, 0, 0, 400, 300);
         for (int i = 0; i < 2; ++i) {
             QMdiSubWindow* sub = area->addSubWindow(new QWidget);
             sub->setGeometry(20 * i, 20 * i, 200, 150); // overlapping each other is fine
             // The checker passes over hidden document windows, so they are shown explicitly.
             sub->show();
         }
     },
     ""},
    {"DocumentWindowPastTheWorkspace",
     [](QWidget& window) {
         auto* area = new QMdiArea(&window);
         PlaceAt(area, 0, 0, 400, 300);
         QMdiSubWindow* sub = area->addSubWindow(new QWidget);
         // Ends at 100 + 380 = 480, past the workspace's 400. The expected text holds this
         // rectangle as the checker prints it.
         sub->setGeometry(100, 20, 380, 150);
         sub->show();
     },
     "QMdiSubWindow (100,20 380x150) lies outside"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutCheckTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayoutCheckTest, NamesTheFaultOfTheWindow) {
    const FaultCase& c = GetParam();
    QWidget window;
    c.build(window);
    const QStringList faults = LayoutFaultsAt(window, {400, 300}, c.scrolling);
    const QString expected = QString::fromLatin1(c.fault);
    if (expected.isEmpty()) {
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        return;
    }
    // Stops the test here on any other count, as front() needs a line to exist.
    ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults.front().contains(expected)) << faults.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
