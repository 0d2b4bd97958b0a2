/*
 * Exercises the hover tip, the colour button, the image list and the tool bar on live widgets. The
 * tip tests move the real cursor, report the move to the tip and then wait out its delay, so they
 * depend on timing and on the global cursor position. The button tests render into an image and
 * inspect pixels. The image tests write a small strip to a temporary folder, cut it with a mask
 * colour and read back single pixels to see which piece arrived where.
 */
#include "ControlsTestApp.h"
#include "foundation/controls/CColorButton.h"
#include "foundation/controls/CExToolBar.h"
#include "foundation/controls/CInfoTip.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An owner window with a tip that follows its mouse moves.
struct TipFixture {
    // The owner is shown before the tip is attached, and the tip needs enabling before it reacts
    // to moves.
    TipFixture() {
        owner.resize(200, 100);
        owner.show();
        tip.Create(&owner);
        tip.SetTipEnabled(true);
    }
    // Moves the cursor to `p` of the owner and tells the tip.
    void MoveTo(QPoint p, const QString& text) {
        // The cursor must really be there when the delay ends: a tip whose cursor has moved on
        // stays hidden, as a later test shows.
        QCursor::setPos(owner.mapToGlobal(p));
        tip.TrackMouse(p, text);
    }
    // Declared before the tip, so it is destroyed after it and the tip never outlives its owner.
    QWidget owner;
    CInfoTip tip;
};

TEST(InfoTip, ShowsAfterTheDelayBesideTheCursor) {
    TipFixture f;
    f.MoveTo({50, 40}, "Ring 1");
    EXPECT_FALSE(f.tip.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f.tip.isVisible(), 3000);
    EXPECT_EQ(CInfoTip::ShownTip(), &f.tip);
    const QPoint at = f.owner.mapToGlobal(QPoint(50, 40));
    // The offsets add up to (6, 3), so with the cursor at (50, 40) the tip's corner lies at (56,
    // 43) of the owner.
    EXPECT_EQ(f.tip.geometry().topLeft(), at + QPoint(-4 + 10, -2 + 5));
    const QSize text = QFontMetrics(CInfoTip::TipFont()).size(0, "Ring 1");
    // The text gets a margin of 4 pixels left and right and 2 above and below.
    EXPECT_EQ(f.tip.size(), text + QSize(8, 4));
    // A 5 by 5 square centred on the cursor, here from (48, 38) to (52, 42) in the owner's
    // coordinates.
    EXPECT_EQ(f.tip.HideRect(), QRect(at - QPoint(2, 2), QSize(5, 5)));
}

TEST(InfoTip, NoTipWhenTheMouseMovesOnBeforeTheDelayEnds) {
    TipFixture f;
    f.MoveTo({50, 40}, "first");
    QTest::qWait(300);
    // The cursor moves on without the owner passing the move along yet.
    QCursor::setPos(f.owner.mapToGlobal(QPoint(120, 60)));
    QTest::qWait(CInfoTip::kDelayMs + 300);
    EXPECT_FALSE(f.tip.isVisible());
    EXPECT_EQ(CInfoTip::ShownTip(), nullptr);
}

TEST(InfoTip, KeyPressHidesTheTipShown) {
    TipFixture f;
    f.MoveTo({30, 30}, "Stock 2");
    QTRY_VERIFY_WITH_TIMEOUT(f.tip.isVisible(), 3000);
    QTest::keyClick(&f.owner, Qt::Key_A);
    EXPECT_FALSE(f.tip.isVisible());
    EXPECT_EQ(CInfoTip::ShownTip(), nullptr);
}

TEST(InfoTip, IgnoresMovesWhileDisabledOrOutsideTheOwner) {
    TipFixture f;
    // The owner is 200 wide, so x = 250 falls outside it and must not start the timer.
    f.tip.TrackMouse({250, 40}, "outside");
    EXPECT_FALSE(f.tip.IsTimerRunning());
    f.tip.SetTipEnabled(false);
    f.tip.TrackMouse({20, 20}, "disabled");
    EXPECT_FALSE(f.tip.IsTimerRunning());
    f.tip.SetTipEnabled(true);
    f.tip.TrackMouse({20, 20}, "on");
    EXPECT_TRUE(f.tip.IsTimerRunning());
    EXPECT_EQ(f.tip.TipText(), "on");
}

TEST(InfoTip, TipsShareTheHookUntilTheLastGoes) {
    ControlsApp();
    // Compared with the count at the start, so tips that exist elsewhere do not disturb the
    // result.
    const int before = CInfoTip::TipCount();
    {
        CInfoTip a;
        CInfoTip b;
        EXPECT_EQ(CInfoTip::TipCount(), before + 2);
    }
    EXPECT_EQ(CInfoTip::TipCount(), before);
}

QImage Render(QWidget& w) {
    w.resize(80, 30);
    QImage image(w.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filling it makes areas the widget leaves unpainted
    // equal in two renderings, which the image comparison relies on.
    image.fill(Qt::transparent);
    w.render(&image);
    return image;
}

TEST(ColorButton, FaceShowsTheColourWithBlackText) {
    ControlsApp();
    CColorButton button;
    button.setText("WW");
    // Red sits in the lowest byte, green in the next and blue in the third, so 256 * 200 = 51200
    // is a pure green of 200.
    button.SetColor(0 + 256 * 200 + 65536 * 0);
    const QImage image = Render(button);
    EXPECT_EQ(image.pixelColor(10, 15), QColor(0, 200, 0));
    // The text is black, antialiased into the face.
    bool dark = false;
    // The face has green 200 and black text has 0, so a value below 60 means text. The alpha check
    // keeps out transparent pixels, whose green is 0 as well.
    for (int y = 5; y < 25; ++y)
        for (int x = 20; x < 60; ++x)
            dark = dark || (image.pixelColor(x, y).green() < 60 && image.pixelColor(x, y).alpha() == 255);
    EXPECT_TRUE(dark);
}

TEST(ColorButton, NoColourShowsAnEmptyFrame) {
    ControlsApp();
    CColorButton button;
    button.setText("III");
    EXPECT_EQ(button.GetColor(), CColorButton::kNoColour);
    // A button without a colour must look the same with the text "III" as with none, so its text
    // is not drawn.
    const QImage image = Render(button);
    CColorButton plain;
    plain.SetColor(CColorButton::kNoColour);
    plain.setText("");
    EXPECT_EQ(image, Render(plain));
}

// A strip of three 4x4 images: red, green and blue, each with one magenta
// corner pixel that must come out transparent.
QString WriteStrip(const QTemporaryDir& dir, const QString& name) {
    // This format has no alpha channel, so transparency found later can only come from the mask
    // colour.
    QImage strip(12, 4, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                strip.setPixelColor(i * 4 + x, y, colours[i]);
        strip.setPixelColor(i * 4, 0, QColor(255, 0, 255));
    }
    const QString path = dir.filePath(name);
    // PNG is lossless, so the magenta pixels still match the mask exactly after loading.
    strip.save(path, "PNG");
    return path;
}

constexpr std::uint32_t kMagenta = 255 + 65536 * 255;

TEST(ExImageList, CutsTheStripAndMakesTheMaskColourTransparent) {
    ControlsApp();
    QTemporaryDir dir;
    CExImageList list;
    ASSERT_TRUE(list.CreateSquare(WriteStrip(dir, "strip.png"), 4, kMagenta));
    ASSERT_EQ(list.GetImageCount(), 3);
    const QImage second = list.Image(1).toImage();
    EXPECT_EQ(second.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(second.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_TRUE(list.Image(3).isNull());
    // A failed load returns false and leaves the three images loaded before in place.
    EXPECT_FALSE(list.CreateSquare(dir.filePath("missing.png"), 4, kMagenta));
    EXPECT_EQ(list.GetImageCount(), 3);
}

TEST(ExToolBar, ButtonsTakeTheImagesInOrderSkippingSeparators) {
    ControlsApp();
    QTemporaryDir dir;
    const QString strip = WriteStrip(dir, "bar.png");
    CExToolBar bar;
    QAction* open = bar.addAction("Open");
    bar.addSeparator();
    QAction* save = bar.addAction("Save");
    // An empty name means no list of that kind and is no error, unlike the name of a missing file
    // in the last check.
    EXPECT_TRUE(bar.SetImageLists(4, strip, strip, "", kMagenta));
    EXPECT_EQ(bar.iconSize(), QSize(4, 4));
    EXPECT_EQ(bar.ImageList(CExToolBar::ImageKind::Disabled), nullptr);
    EXPECT_EQ(open->icon().pixmap(4, 4).toImage().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(save->icon().pixmap(4, 4).toImage().pixelColor(2, 2), QColor(Qt::green));
    // An action added after the lists were set gets the next unused image, the third, without
    // another call.
    QAction* print = bar.addAction("Print");
    EXPECT_EQ(print->icon().pixmap(4, 4).toImage().pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_FALSE(bar.SetImageLists(4, strip, strip, dir.filePath("none.png"), kMagenta));
}

} // namespace
