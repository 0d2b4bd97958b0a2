/*
 * Checks the window that shows one layout of parts on a plate: how model units become pixels, how
 * zoom and scroll bars move the view, and which tip the mouse gets. Two tests call the mapping
 * function alone; the others drive a real window and read back grabbed pixels. Painting also fills
 * the tip records, so a test sets a layout and paints before it asks for tips. The window works on
 * the settings object it was given, so later changes show in the next paint. Menus and dialogs
 * block while open, so their answers are queued on a timer beforehand.
 */
#include "foundation/controls/CInfoTip.h"
#include "foundation/numeric/DrawScale.h"
#include "model/CAnulexDoc.h"
#include "model/CJobData.h"
#include "model/CLayout.h"
#include "model/CPatternRing.h"
#include "output/dialogs/CDrawSetDlg.h"
#include "output/dialogs/CSPatternWnd.h"
#include "output/dialogs/PatternMapping.h"
#include "output/drawing/CDrawSettings.h"
#include "output/drawing/CPainterDc.h"
#include "output/drawing/LayoutDrawing.h"
#include "support/jobs/TestJobs.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// --- mapping --------------------------------------------------------------

struct MappingCase {
    // The zoom is a factor, 1.0 meaning that the plate is fitted to the client. The positions use
    // the ranges of the scroll bars, 0 to 100 across and -100 to 0 down.
    double zoom;
    int hpos;
    int vpos;
    // Expected results that change with the case. The window extent and the viewport origin depend
    // on plate and client alone, so the loop compares them with constants.
    CDcPoint viewportExt;
    CDcPoint windowOrg;
};

TEST(PatternMappingTest, FitsThePlateAndMovesTheOriginWithTheScrollPositions) {
    // The draw scale is shared state that outlasts a test, so it is set here instead of being
    // taken as found.
    SetDrawScale(1.0);
    const CDcRect client{0, 0, 404, 202};
    // The viewport extent is the client size times the zoom, less 4 across and 2 down: 404 x 2 - 4
    // = 804 and 202 x 2 - 2 = 402. The window origin is (zoom - 1) x extent x position / (100 x
    // zoom), so the vertical case at zoom 2 gives 1 x 520 x 100 / 200 = 260.
    const MappingCase cases[] = {
        {1.0, 0, 0, {400, 200}, {0, 0}},
        {2.0, 100, 0, {804, 402}, {510, 0}},      // trunc(trunc(1 x 1020 x 100) / 200)
        {2.0, 0, -100, {804, 402}, {0, 260}},     // the top of the plate comes into view
        {5.0, 50, -30, {2016, 1008}, {408, 124}}, // trunc(204000 / 500), trunc(62400 / 500)
        {1.5, 2, 0, {602, 301}, {6, 0}},          // trunc(trunc(0.5 x 1020 x 2) / 150)
        {0.5, 0, 0, {198, 99}, {0, 0}},
    };
    for (const MappingCase& c : cases) {
        const CPatternMapping m = ComputePatternMapping(1000.0, 500.0, client, c.zoom, c.hpos, c.vpos);
        // The plate of 1000 x 500 gets 20 spare units each way. The negative height makes y grow
        // upwards, against the direction of the device.
        EXPECT_EQ(m.windowExt, (CDcPoint{1020, -520})) << c.zoom;
        EXPECT_EQ(m.viewportExt, c.viewportExt) << c.zoom;
        // Two pixels in from the left and two up from the bottom, 202 - 2 = 200, in each case:
        // scrolling goes into the window origin instead.
        EXPECT_EQ(m.viewportOrg, (CDcPoint{2, 200})) << c.zoom;
        EXPECT_EQ(m.windowOrg, c.windowOrg) << c.zoom << " " << c.hpos << " " << c.vpos;
    }
}

TEST(PatternMappingTest, OriginSitsInsideTheBottomLeftCornerOfAnOffsetClient) {
    SetDrawScale(1.0);
    // This client is 100 x 200 but does not start at 0, so the origin has to come from its left
    // and bottom edges, 10 + 2 = 12 and 220 - 2 = 218, while the extents come from its size, 100 -
    // 4 = 96 and 200 - 2 = 198.
    const CPatternMapping m = ComputePatternMapping(300.0, 200.0, CDcRect{10, 20, 110, 220}, 1.0, 0, 0);
    EXPECT_EQ(m.viewportOrg, (CDcPoint{12, 218}));
    EXPECT_EQ(m.viewportExt, (CDcPoint{96, 198}));
    EXPECT_EQ(m.windowExt, (CDcPoint{320, -220}));
}

// --- window ---------------------------------------------------------------

// A window whose client area is 404 x 202 pixels with the scroll bars hidden.
class PatternWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        wnd = std::make_unique<CSPatternWnd>(settings);
        const int frame = wnd->frameWidth();
        // The size set here includes the frame, so the frame is added on both sides to leave
        // exactly 404 x 202 for the client.
        wnd->resize(404 + 2 * frame, 202 + 2 * frame);
        wnd->show();
        QApplication::processEvents();
        // The pixel positions used by the tests hold for this client size. A fatal failure in
        // SetUp keeps the test body from running with another one.
        ASSERT_EQ(wnd->viewport()->size(), QSize(404, 202));
    }
    // The window goes first, while the settings and the job it refers to are still alive; those
    // are destroyed with the fixture.
    void TearDown() override { wnd.reset(); }

    // The grab paints at once, without waiting for the event loop, so afterwards the tip records
    // too belong to the current layout and view.
    QImage Paint() { return wnd->viewport()->grab().toImage(); }
    QColor Background() const { return wnd->palette().color(QPalette::Window); }

    // The event is delivered directly and handled before this returns, so the state of the tip can
    // be checked on the next line.
    void MoveMouse(QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(wnd->viewport()->mapToGlobal(p)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(wnd->viewport(), &move);
    }

    // Tests change these after the window was built and expect the next paint to follow, and the
    // settings dialog writes its result back here.
    CDrawSettings settings;
    CJobData job;
    std::unique_ptr<CSPatternWnd> wnd;
};

// Model millimetres to the client pixels of a 404 x 202 window at zoom 1.
QPoint At100(double x, double y) {
    // The smaller of 400 / 1020 and 200 / 520 counts, because the mapping is isotropic and the
    // height limits it. The point (600, 300) becomes x = 2 + 230.7 = 232 and y = 200 - 115.4 = 84
    // after truncation.
    const double s = 200.0 / 520.0;
    return {static_cast<int>(2 + x * s), static_cast<int>(200 - y * s)};
}

TEST_F(PatternWndTest, StartsAtFullSizeWithHiddenBarsAndATrackingTip) {
    EXPECT_EQ(wnd->windowTitle(), QStringLiteral("Pattern"));
    EXPECT_EQ(wnd->Zoom(), 1.0);
    EXPECT_EQ(wnd->ZoomCommand(), CSPatternWnd::kZoom100);
    EXPECT_EQ(wnd->GetLayout(), nullptr);
    EXPECT_FALSE(wnd->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(wnd->verticalScrollBar()->isVisible());
    EXPECT_EQ(wnd->horizontalScrollBar()->minimum(), 0);
    EXPECT_EQ(wnd->horizontalScrollBar()->maximum(), 100);
    // The vertical range is negative because the resting position 0 shows the bottom of the plate
    // and scrolling up leads to -100.
    EXPECT_EQ(wnd->verticalScrollBar()->minimum(), -100);
    EXPECT_EQ(wnd->verticalScrollBar()->maximum(), 0);
    ASSERT_NE(wnd->Tip(), nullptr);
    // The tip is enabled from the start, though no layout is set; a mouse move over an empty place
    // is what switches it off.
    EXPECT_TRUE(wnd->Tip()->IsTipEnabled());
}

TEST_F(PatternWndTest, ZoomCommandsSetTheZoomAndShowOrResetTheBars) {
    struct Case {
        int command;
        double zoom;
        bool bars;
    };
    const Case cases[] = {
        {CSPatternWnd::kZoom500, 5.0, true},  {CSPatternWnd::kZoom200, 2.0, true},
        {CSPatternWnd::kZoom150, 1.5, true},  {CSPatternWnd::kZoom100, 1.0, false},
        {CSPatternWnd::kZoom75, 0.75, false}, {CSPatternWnd::kZoom50, 0.5, false},
    };
    for (const Case& c : cases) {
        // Going to 500% with both positions off zero before each case makes sure that a reset seen
        // below comes from the command under test.
        wnd->OnCommand(CSPatternWnd::kZoom500);
        wnd->horizontalScrollBar()->setValue(40);
        wnd->verticalScrollBar()->setValue(-30);
        ASSERT_TRUE(wnd->OnCommand(c.command));
        QApplication::processEvents();
        EXPECT_EQ(wnd->Zoom(), c.zoom) << c.command;
        EXPECT_EQ(wnd->ZoomCommand(), c.command);
        EXPECT_EQ(wnd->horizontalScrollBar()->isVisible(), c.bars) << c.command;
        EXPECT_EQ(wnd->verticalScrollBar()->isVisible(), c.bars) << c.command;
        // Zooming in keeps the view where it was; zooming out shows it from the origin.
        EXPECT_EQ(wnd->HorizontalPosition(), c.bars ? 40 : 0) << c.command;
        EXPECT_EQ(wnd->VerticalPosition(), c.bars ? -30 : 0) << c.command;
        // The bar has to agree with the stored position, or the next step would start from a place
        // the view does not show.
        EXPECT_EQ(wnd->horizontalScrollBar()->value(), c.bars ? 40 : 0) << c.command;
    }
    // An unhandled id returns false and leaves the zoom of the last case, 50%, in force.
    EXPECT_FALSE(wnd->OnCommand(32798));
    EXPECT_EQ(wnd->ZoomCommand(), CSPatternWnd::kZoom50);
}

TEST_F(PatternWndTest, ScrollStepsAreTwoAndFiveAndStopAtTheEnds) {
    wnd->OnCommand(CSPatternWnd::kZoom200);
    QScrollBar* h = wnd->horizontalScrollBar();
    QScrollBar* v = wnd->verticalScrollBar();
    // A line step is 2 and a page step 5, so the position goes 0 + 2 = 2, 2 + 5 = 7, 7 - 2 = 5.
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(wnd->HorizontalPosition(), 2);
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(wnd->HorizontalPosition(), 7);
    h->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(wnd->HorizontalPosition(), 5);
    // From 99 a page step would reach 104; the bar stops at its maximum, 100.
    h->setSliderPosition(99);
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(wnd->HorizontalPosition(), 100);
    // A step up gives -2. Of the two steps down that follow, the first returns to 0 and the second
    // has nowhere to go.
    v->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(wnd->VerticalPosition(), -2);
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(wnd->VerticalPosition(), 0);
    v->setSliderPosition(-97);
    v->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(wnd->VerticalPosition(), -100);
}

TEST_F(PatternWndTest, PaintsPlateAndPartsFittedToTheWindow) {
    // Names and sizes would be written over the parts and could change the colour of a sampled
    // pixel.
    settings.partName = settings.partSizes = false;
    testjobs::MakeRingWithDisc(job); // ring 200 x 100 at (160, 130) holding disc 80
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    const QImage image = Paint();
    const QColor ring = ToQColor(CAnulexDoc::GetPartColor(0));
    const QColor disc = ToQColor(CAnulexDoc::GetPartColor(1));
    // Measured from the centre, the ring lies between 50 and 100 and the disc ends at 40, so 75
    // hits the ring, 0 the disc and 45 the gap.
    EXPECT_EQ(image.pixelColor(At100(160 + 75, 130)), ring);
    EXPECT_EQ(image.pixelColor(At100(160, 130)), disc);
    EXPECT_EQ(image.pixelColor(At100(160 + 45, 130)), Background()); // between disc and ring
    EXPECT_EQ(image.pixelColor(At100(600, 300)), Background());      // empty plate
    // The 20 spare units at the right and the top stay empty, the plate ends before them.
    EXPECT_EQ(image.pixelColor(At100(1010, 300)), Background());
    // Painting leaves one record per part, the ring before the disc.
    ASSERT_EQ(wnd->TipRecords().size(), 2u);
    EXPECT_TRUE(
        wnd->TipRecords()[0].rect.Normalized().Contains(CDcPoint{At100(160, 130).x(), At100(160, 130).y()}));
}

TEST_F(PatternWndTest, ColoursOffLeaveTheRingsOpen) {
    settings.partName = settings.partSizes = false;
    // Without colours the parts are drawn as outlines, so points inside ring and disc show the
    // background.
    settings.useColour = false;
    testjobs::MakeRingWithDisc(job);
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    const QImage image = Paint();
    EXPECT_EQ(image.pixelColor(At100(160 + 75, 130)), Background());
    EXPECT_EQ(image.pixelColor(At100(160, 130)), Background());
}

TEST_F(PatternWndTest, ZoomedAndScrolledTheFarEndComesIntoView) {
    settings.partName = settings.partSizes = false;
    testjobs::AddRing(job, QStringLiteral("D"), 100.0, 0.0);
    testjobs::AddLayout(job, testjobs::AddStock(job, QStringLiteral("P"), 1000.0, 500.0, 0.0), 0, 900.0,
                        60.0);
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    const QColor disc = ToQColor(CAnulexDoc::GetPartColor(0));
    EXPECT_EQ(Paint().pixelColor(At100(900, 60)), disc);

    // At 200% the bars take room from the client area; position 100 moves the
    // window origin to x = 510, which brings the disc at x = 900 back.
    wnd->OnCommand(CSPatternWnd::kZoom200);
    QApplication::processEvents();
    const QSize client = wnd->viewport()->size();
    // The mapping's own formula at zoom 2, applied to the client that the bars leave over. The
    // smaller scale counts again.
    const double s = std::min((client.width() * 2 - 4) / 1020.0, (client.height() * 2 - 2) / 520.0);
    const QPoint scrolled(static_cast<int>(2 + (900 - 510) * s),
                          static_cast<int>(client.height() - 2 - 60 * s));
    ASSERT_GT(scrolled.x(), 0);
    // At position 0 the same pixel shows the plate 510 units further left, near x = 390, where
    // nothing lies.
    EXPECT_NE(Paint().pixelColor(scrolled), disc);
    wnd->horizontalScrollBar()->setValue(100);
    EXPECT_EQ(Paint().pixelColor(scrolled), disc);
    // Another layout keeps zoom and position.
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    EXPECT_EQ(wnd->HorizontalPosition(), 100);
    EXPECT_EQ(wnd->Zoom(), 2.0);
}

TEST_F(PatternWndTest, NothingIsDrawnWithoutLayoutOrResult) {
    const auto allBackground = [&](const QImage& image) {
        // Points 7 pixels apart are close enough: the disc of 100 used below would be about 38
        // pixels wide.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                if (image.pixelColor(x, y) != Background())
                    return false;
        return true;
    };
    EXPECT_TRUE(allBackground(Paint()));
    EXPECT_TRUE(wnd->TipRecords().empty());

    // A layout that belongs to no result of its job: the job has no results.
    testjobs::AddRing(job, QStringLiteral("D"), 100.0, 0.0);
    const CStock* stock = testjobs::AddStock(job, QStringLiteral("P"), 1000.0, 500.0, 0.0);
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(100.0, 100.0, 0));
    CLayout loose(&job, stock, 1, std::move(parts), true);
    wnd->SetLayout(&loose);
    EXPECT_TRUE(allBackground(Paint()));
    EXPECT_TRUE(wnd->TipRecords().empty());
    // The layout is a local and dies before TearDown destroys the window, so the window has to let
    // go of it here.
    wnd->SetLayout(nullptr);
}

TEST(PatternWndBackgroundTest, ClientAreaTakesThePagesBackground) {
    CDrawSettings settings;
    QWidget page;
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(200, 220, 240));
    page.setPalette(palette);
    // As a child the window inherits the page's palette. It is declared after the page and so
    // destroyed first, which keeps the page from deleting an object on the stack.
    CSPatternWnd wnd(settings, &page);
    wnd.resize(120, 80);
    page.show();
    QApplication::processEvents();
    const QImage image = wnd.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(200, 220, 240));
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(200, 220, 240));
}

TEST_F(PatternWndTest, TipOfTheSmallestPartUnderTheMouse) {
    testjobs::MakeRingWithDisc(job);
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    // The lookups below read what this paint recorded; without it the list would not match the
    // layout.
    Paint();
    const CInfoTipArray& tips = wnd->TipRecords();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_TRUE(tips[0].text.endsWith(QStringLiteral("\nCx : 160\nCy : 130"))) << tips[0].text.toStdString();
    // The squares of both parts hold this point, and the smaller one wins, 80 x 80 against 200 x
    // 200.
    EXPECT_EQ(wnd->TipTextAt(At100(160, 130)), tips[1].text);      // the disc in the hole
    EXPECT_EQ(wnd->TipTextAt(At100(160 + 75, 130)), tips[0].text); // the ring around it
    EXPECT_EQ(wnd->TipTextAt(At100(600, 300)), QString());

    CInfoTip* tip = wnd->Tip();
    MoveMouse(At100(160, 130));
    EXPECT_TRUE(tip->IsTipEnabled());
    EXPECT_EQ(tip->TipText(), tips[1].text);
    EXPECT_TRUE(tip->IsTimerRunning());
    MoveMouse(At100(600, 300));
    EXPECT_FALSE(tip->IsTipEnabled());
    // Back on a part, the very first move is tracked again.
    MoveMouse(At100(160 + 75, 130));
    EXPECT_TRUE(tip->IsTipEnabled());
    EXPECT_EQ(tip->TipText(), tips[0].text);
}

TEST_F(PatternWndTest, EqualSquaresGiveTheFirstTip) {
    // Ring and disc share outer size and centre, so their squares are identical and size cannot
    // decide between them.
    testjobs::AddRing(job, QStringLiteral("A"), 100.0, 60.0);
    testjobs::AddRing(job, QStringLiteral("B"), 100.0, 0.0);
    testjobs::AddLayout(job, testjobs::AddStock(job, QStringLiteral("P"), 1000.0, 500.0, 0.0), 0, 300.0,
                        200.0, 1);
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    Paint();
    ASSERT_EQ(wnd->TipRecords().size(), 2u);
    // With different squares, or with equal texts, the last check would prove nothing about the
    // order.
    ASSERT_EQ(wnd->TipRecords()[0].rect, wnd->TipRecords()[1].rect);
    ASSERT_NE(wnd->TipRecords()[0].text, wnd->TipRecords()[1].text);
    EXPECT_EQ(wnd->TipTextAt(At100(300, 200)), wnd->TipRecords()[0].text);
}

TEST_F(PatternWndTest, PopupMenuOffersTheZoomStepsAndTheSettings) {
    // A zoom other than the starting 100% shows that the check mark follows the current state.
    wnd->OnCommand(CSPatternWnd::kZoom75);
    const std::unique_ptr<QMenu> menu = wnd->CreatePopupMenu();
    const QList<QAction*> top = menu->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Zoom."));
    ASSERT_NE(top[0]->menu(), nullptr);
    EXPECT_EQ(top[1]->text(), QStringLiteral("Drawing Settings..."));
    EXPECT_EQ(top[1]->data().toInt(), CSPatternWnd::kDrawingSettings);
    const QList<QAction*> zoom = top[0]->menu()->actions();
    // The 150% step works as a command but has no entry in this menu.
    const QStringList labels{"500%", "200%", "100%", "75%", "50%"};
    // Written as numbers so that a changed constant is noticed; 32796 is the 75% command given
    // above.
    const int ids[] = {32792, 32794, 32795, 32796, 32797};
    ASSERT_EQ(zoom.size(), labels.size());
    for (int i = 0; i < zoom.size(); ++i) {
        EXPECT_EQ(zoom[i]->text(), labels[i]);
        EXPECT_EQ(zoom[i]->data().toInt(), ids[i]);
        EXPECT_EQ(zoom[i]->isChecked(), ids[i] == 32796) << i;
    }
}

// The menu comes up at the right-click; keys walk it like a user would.
TEST_F(PatternWndTest, RightClickMenuRunsTheChosenZoom) {
    // The menu runs its own event loop until it closes, so sendEvent below does not return before
    // that. The keys have to be queued first and are played once that loop is running.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Down);  // "Zoom."
        QTest::keyClick(menu, Qt::Key_Right); // into the zoom steps, "500%"
        auto* zoom = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(zoom, nullptr);
        ASSERT_NE(zoom, menu);
        // Opening the submenu may or may not select its first entry. This brings the selection to
        // "500%" in both cases, so that the next key down lands on "200%".
        if (zoom->activeAction() == nullptr)
            QTest::keyClick(zoom, Qt::Key_Down);
        QTest::keyClick(zoom, Qt::Key_Down); // "200%"
        QTest::keyClick(zoom, Qt::Key_Return);
    });
    const QPoint at(50, 60);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, wnd->viewport()->mapToGlobal(at));
    QApplication::sendEvent(wnd->viewport(), &event);
    EXPECT_EQ(wnd->ZoomCommand(), CSPatternWnd::kZoom200);
    EXPECT_EQ(wnd->Zoom(), 2.0);

    // Closing the menu without a choice changes nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    QApplication::sendEvent(wnd->viewport(), &event);
    EXPECT_EQ(wnd->ZoomCommand(), CSPatternWnd::kZoom200);
}

// Counts the paints of the client area once the event loop has run.
class PaintCounter : public QObject {
public:
    // Returning false passes the event on, so the viewport still paints itself while being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// Call this before the command that opens the dialog, because the modal dialog holds the caller
// until it is closed. The timer then fires inside the dialog's event loop and ends it.
void EndDrawSettingsDialog(bool ok) {
    QTimer::singleShot(0, [ok] {
        auto* dlg = qobject_cast<CDrawSetDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->parentWidget(), nullptr);
        if (ok) {
            dlg->UseColoursCheck()->setChecked(false);
            dlg->accept();
        } else {
            // The box is changed here too, so that a rejected dialog has something to throw away.
            dlg->UseColoursCheck()->setChecked(false);
            dlg->reject();
        }
    });
}

TEST_F(PatternWndTest, DrawingSettingsRepaintOnlyAfterOk) {
    testjobs::MakeRingWithDisc(job);
    wnd->SetLayout(job.GetResult().GetLayoutAt(0));
    // Works off the paint that SetLayout asked for; otherwise it would be counted below.
    QApplication::processEvents();
    PaintCounter counter;
    wnd->viewport()->installEventFilter(&counter);

    EndDrawSettingsDialog(false);
    EXPECT_TRUE(wnd->OnCommand(CSPatternWnd::kDrawingSettings));
    // A requested repaint waits in the event queue, so a count of 0 means something only after the
    // queue has been emptied.
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(settings.useColour);

    EndDrawSettingsDialog(true);
    EXPECT_TRUE(wnd->OnCommand(CSPatternWnd::kDrawingSettings));
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_FALSE(settings.useColour);
    wnd->viewport()->removeEventFilter(&counter);
}

} // namespace

namespace {

// The tip at a client point as drawing the whole layout gives it: the
// smallest square holding the point, the first of equal ones.
QString WholeLayoutTipAt(const CInfoTipArray& tips, CDcPoint p) {
    const CInfoTipData* best = nullptr;
    long long bestArea = 0;
    for (const CInfoTipData& tip : tips) {
        const CDcRect r = tip.rect.Normalized();
        // The cast comes before the product, so large squares are multiplied in 64 bits.
        // Normalized puts the corners in order, which keeps the area from turning negative.
        const long long area = static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
        // The null test lets the first hit in although bestArea is still 0. Comparing with a
        // strict "less" keeps the earlier of two equal squares.
        if (r.Contains(p) && (!best || area < bestArea)) {
            best = &tip;
            bestArea = area;
        }
    }
    return best ? best->text : QString();
}

} // namespace

TEST_F(PatternWndTest, ZoomedInOnlyThePartsInViewLeaveTipsAndEveryTipIsThatOfTheWholeLayout) {
    // The disc of 18 fits the hole of 20, and rings of 46 on a pitch of 50 leave gaps of 4, so the
    // sampled points meet ring, disc and empty plate.
    testjobs::AddRing(job, QStringLiteral("R"), 46.0, 20.0);
    testjobs::AddRing(job, QStringLiteral("D"), 18.0, 0.0);
    CLayout& layout = testjobs::AddLayout(
        job, testjobs::AddStock(job, QStringLiteral("P"), 1000.0, 500.0, 0.0), 0, 25.0, 25.0, 1);
    // Fills 20 columns and 10 rows with centres from (25, 25) to (975, 475). The first cell is
    // left out because AddLayout has filled it, and the parity of i + j alternates the two parts.
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 10; ++j)
            if (i + j > 0)
                layout.GetPlacedParts().push_back(
                    std::make_unique<CPatternRing>(25.0 + 50.0 * i, 25.0 + 50.0 * j, (i + j) % 2));
    wnd->SetLayout(&layout);
    wnd->OnCommand(CSPatternWnd::kZoom500);
    wnd->horizontalScrollBar()->setValue(40);
    wnd->verticalScrollBar()->setValue(-30);
    Paint();
    const QRect client = wnd->viewport()->rect();
    EXPECT_GT(wnd->TipRecords().size(), 0u);
    // At 500% roughly a fifth of the plate shows each way, a few columns and rows including those
    // cut by the edges, so far fewer than 50 of some 200 parts may leave a record.
    EXPECT_LT(wnd->TipRecords().size(), 50u);

    QImage image(client.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    CPainterDc dc(painter);
    dc.SetMapMode(CPainterDc::MapMode::Isotropic);
    // Same zoom and positions as the window, so the records compare pixel by pixel. The window
    // origin is 4 x 1020 x 40 / 500 = 326 and 4 x 520 x 30 / 500 = 124, both truncated.
    const CPatternMapping m =
        ComputePatternMapping(1000.0, 500.0, CDcRect{0, 0, client.width(), client.height()}, 5.0, 40, -30);
    // The order follows the GDI rule for isotropic mapping, window extent before viewport extent.
    dc.SetWindowExt(m.windowExt.x, m.windowExt.y);
    dc.SetViewportExt(m.viewportExt.x, m.viewportExt.y);
    dc.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
    dc.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
    SetDrawScale(1.0);
    CInfoTipArray all;
    // This second drawing supplies the records of the whole layout as the reference; its picture
    // is not looked at.
    DrawLayout(layout, dc, settings, all, false);
    int onParts = 0;
    for (int y = 0; y < client.height(); y += 5) {
        for (int x = 0; x < client.width(); x += 5) {
            const QString want = WholeLayoutTipAt(all, CDcPoint{x, y});
            EXPECT_EQ(wnd->TipTextAt(QPoint(x, y)), want) << x << ", " << y;
            onParts += want.isEmpty() ? 0 : 1;
        }
    }
    // Without this the loop would also pass if both sides gave empty texts everywhere.
    EXPECT_GT(onParts, 100);
    wnd->SetLayout(nullptr);
}
