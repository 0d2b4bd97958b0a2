// The job window's pages in the program's main window on the smallest screen
// it is used on, with the job window maximised, cascaded and tiled, and on
// the largest maximised: maximised, every page shows whole (the layout
// drawing gives way); cascaded or tiled, the windows stay in the workspace
// and the pages scroll inside them.
#include "ShellTestEnvironment.h"
#include "app/AppIds.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/CMainFrame.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "model/CAnulexDoc.h"
#include "support/gui/LayoutCheck.h"

#include <QAction>
#include <QMdiArea>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

namespace {

enum class EArrangement { Maximised, Cascaded, Tiled };

struct ScreenCase {
    const char* name;
    QSize frame; // the main window's size, maximised on the screen
    EArrangement arrangement;
};
// The main window maximised under a window manager's title bar.
constexpr ScreenCase kScreens[] = {
    {"Maximised1024x768", {1024, 740}, EArrangement::Maximised},
    {"Cascaded1024x768", {1024, 740}, EArrangement::Cascaded},
    {"Tiled1024x768", {1024, 740}, EArrangement::Tiled},
    {"Maximised1920x1200", {1920, 1172}, EArrangement::Maximised},
};
struct PageCase {
    const char* name;
    int page;
};
constexpr PageCase kPages[] = {
    {"Stocks", CSSheet::kStocks},   {"Disc", CSSheet::kDisc},       {"Rings", CSSheet::kRings},
    {"Setting", CSSheet::kSetting}, {"Summary", CSSheet::kSummary}, {"Details", CSSheet::kDetails},
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowLayoutTest : public ::testing::TestWithParam<std::tuple<PageCase, ScreenCase>> {
protected:
    void SetUp() override {
        frame = bed.StartApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        // Two windows of a job with a result, so that cascading and tiling
        // have something to arrange and the result pages are filled.
        job = bed.App()->GetDocManager().OpenDocumentFile(bed.WriteJobFile(QStringLiteral("layout.anj")));
        ASSERT_NE(job, nullptr);
        frame->UpdateMenus();
        frame->Action(AppId::kOptimizeJob)->trigger();
        ASSERT_TRUE(job->GetDocument().HasResults());
        frame->Action(AppId::kWindowNew)->trigger();
    }

    ShellTestBed bed;
    CMainFrame* frame = nullptr;
    CChildFrame* job = nullptr;
};

} // namespace

TEST_P(WindowLayoutTest, EveryPageFitsItsWindowAndEveryWindowTheWorkspace) {
    const auto& [page, screen] = GetParam();
    frame->showNormal();
    frame->resize(screen.frame);
    SettleLayouts(*frame);
    switch (screen.arrangement) {
    case EArrangement::Maximised:
        frame->ActiveChild()->showMaximized();
        break;
    case EArrangement::Cascaded:
        frame->Action(AppId::kWindowCascade)->trigger();
        break;
    case EArrangement::Tiled:
        frame->Action(AppId::kWindowTile)->trigger();
        break;
    }
    for (CChildFrame* window : bed.App()->GetDocManager().Frames())
        ASSERT_TRUE(window->GetView()->GetSheet().SetActivePage(page.page));
    SettleLayouts(*frame);
    const QRect workspace = frame->MdiArea()->viewport()->rect();
    for (CChildFrame* window : bed.App()->GetDocManager().Frames()) {
        EXPECT_TRUE(workspace.contains(window->geometry()))
            << window->windowTitle().toStdString() << " lies outside the workspace";
        const EScrolling scrolling = window->isMaximized() ? EScrolling::NotNeeded : EScrolling::Allowed;

        const QStringList faults = LayoutFaults(*window->GetView(), scrolling);
        EXPECT_TRUE(faults.isEmpty()) << window->windowTitle().toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
    const QStringList faults = LayoutFaults(*frame->MdiArea()->parentWidget());
    EXPECT_TRUE(faults.filter(QStringLiteral("lies outside")).isEmpty())
        << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, WindowLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kPages), ::testing::ValuesIn(kScreens)),
                         [](const auto& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });
