/*
 * Checks how a length box tidies typed text when the focus leaves it, and how the exchange
 * functions move numbers between boxes and variables. Lengths are held in millimetres and shown in
 * the unit and precision set for the "Length" kind, which is shared state, so the fixture applies
 * the MKS system before and after each test. Typing is imitated by setting the text and sending a
 * focus-out event; the box then rewrites its text and emits TextNormalized. The later tests cover
 * the exact value that the box remembers behind a rounded text.
 */
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/controls/UnitExchange.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitSystem.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The argument data is static because QApplication keeps a reference to argc and uses argv for as
// long as it lives. The application is built on the first call, so a call must come before the
// first widget is made.
QApplication& App() {
    static int argc = 1;
    static char name[] = "measure_edit_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// Changes the shared "Length" kind, so the setting also holds for boxes that already exist. For
// inches the precision is a power of two: 5 means steps of 1/32.
void SetLengthUnit(const char* unit, int precision) {
    FindMeasureKind("Length")->SetUnitSettings(unit, precision, 1);
}

// A dialog with a measured-value box and a plain box to move the focus to.
class MeasureEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        CUnitSettings().ApplyUnitSystem("MKS");
        m_dialog = std::make_unique<QDialog>();
        auto* layout = new QVBoxLayout(m_dialog.get());
        m_edit = new CMeasureEdit(m_dialog.get());
        m_other = new QLineEdit(m_dialog.get());
        layout->addWidget(m_edit);
        layout->addWidget(m_other);
        QObject::connect(m_edit, &CMeasureEdit::TextNormalized, [this] { ++m_notified; });
    }
    // The unit settings outlive the fixture; left in inches, they would change what a later test
    // sees.
    void TearDown() override { CUnitSettings().ApplyUnitSystem("MKS"); }

    // What the box shows after the text was typed and the focus left it.
    QString TypeAndLeave(const QString& typed) {
        m_edit->setText(typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_edit, &out);
        return m_edit->text();
    }

    // Made after the application object, which every widget needs first.
    std::unique_ptr<QDialog> m_dialog;
    // The dialog is the parent of both boxes and deletes them, so these are plain pointers without
    // ownership.
    CMeasureEdit* m_edit = nullptr;
    QLineEdit* m_other = nullptr;
    int m_notified = 0;
};

} // namespace

TEST_F(MeasureEditTest, NormalisesTheTypedTextWhenTheFocusLeaves) {
    // Reading takes the number at the front and ignores what follows: " 7.26mm" is 7.26 and shows
    // as 7.3, and "1,5" stops at the comma and gives 1. Text without a leading number counts as 0.
    // A decimal in feet is turned into feet and inches, so 5.5 becomes 5' 6".
    const struct {
        const char* unit;
        int precision;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"mm", 1, "25.40", "25.4"},
        {"mm", 1, "3", "3"},
        {"mm", 1, "abc", "0"},
        {"mm", 1, " 7.26mm", "7.3"},
        {"inch", 5, "1.5", "1 1/2\""},
        {"inch", 5, "1 3/8", "1 3/8\""},
        {"inch", 5, "xyz", "0\""},
        {"inch", 5, "-1 1/2", "-1 1/2\""},
        {"ft", 5, "5.5", "5' 6\""},
        {"ft", 5, "5' 6", "5' 6\""},
        {"inchDecimal", 3, "1.25", "1.25"},
        {"m", 3, "1,5", "1"},
    };
    for (const auto& c : cases) {
        SetLengthUnit(c.unit, c.precision);
        EXPECT_EQ(TypeAndLeave(c.typed), c.shown) << c.unit << " " << c.typed;
    }
    EXPECT_EQ(m_edit->GetKindName(), "Length");
}

TEST_F(MeasureEditTest, KeepsATextThatIsNoLengthWhenAskedTo) {
    // In this mode the box is stricter about what counts as a length. " 7.26mm" stays as typed,
    // whereas by default its leading number would be used, and an empty box stays empty instead of
    // becoming 0. Readable text is still tidied.
    m_edit->SetKeepUnreadableText(true);
    const struct {
        const char* unit;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"mm", "abc", "abc"},    {"mm", " 7.26mm", " 7.26mm"}, {"mm", "", ""},
        {"mm", "25.50", "25.5"}, {"inch", "1 3/8", "1 3/8\""}, {"inch", "xyz", "xyz"},
    };
    for (const auto& c : cases) {
        SetLengthUnit(c.unit, 5);
        EXPECT_EQ(TypeAndLeave(c.typed), c.shown) << c.unit << " " << c.typed;
    }
    // One notice for each of the six rows, so the signal is also sent when the text was left
    // alone.
    EXPECT_EQ(m_notified, 6);
}

TEST_F(MeasureEditTest, TellsTheParentEveryTimeTheFocusLeaves) {
    SetLengthUnit("mm", 1);
    TypeAndLeave("3");
    TypeAndLeave("3");
    // The second round changes nothing in the text, yet the parent is told again.
    EXPECT_EQ(m_notified, 2);
}

TEST_F(MeasureEditTest, RealFocusChangesNormaliseToo) {
    m_dialog->show();
    // Focus moves only within an active window, and the request may take effect later, hence the
    // event processing before the check. Where the platform grants no focus the test is skipped,
    // as the box would never lose it.
    QApplication::setActiveWindow(m_dialog.get());
    m_edit->setFocus();
    QApplication::processEvents();
    if (!m_edit->hasFocus())
        GTEST_SKIP() << "the platform gives no keyboard focus";
    SetLengthUnit("inch", 5);
    m_edit->setText("1.5");
    m_other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(m_edit->text(), "1 1/2\"");
    EXPECT_EQ(m_notified, 1);
}

TEST_F(MeasureEditTest, UnitValueExchange) {
    SetLengthUnit("inch", 5);
    double value = 34.925;
    // The first argument gives the direction: false writes the value into the box, true reads the
    // box into the value. Here 34.925 mm / 25.4 = 1.375 inches, shown as 1 3/8".
    DDX_UnitVal(false, *m_edit, value);
    EXPECT_EQ(m_edit->text(), "1 3/8\"");

    m_edit->setText("2 1/4\"");
    DDX_UnitVal(true, *m_edit, value);
    EXPECT_DOUBLE_EQ(value, 57.15);

    m_edit->setText("nothing");
    DDX_UnitVal(true, *m_edit, value);
    EXPECT_EQ(value, 0);

    // Only the first 63 characters are read.
    SetLengthUnit("mm", 1);
    // 62 blanks and "12" make 64 characters. The cut after 63 leaves the "1" and drops the "2", so
    // the value read is 1, not 12.
    m_edit->setText(QString(62, u' ') + "12");
    DDX_UnitVal(true, *m_edit, value);
    EXPECT_EQ(value, 1);
}

TEST_F(MeasureEditTest, RoundedNumberExchange) {
    QLineEdit box;
    double value = 3.14159;
    EXPECT_TRUE(DDX_TextRounded(false, box, value, 3));
    EXPECT_EQ(box.text(), "3.142");
    value = 1234567.891;
    EXPECT_TRUE(DDX_TextRounded(false, box, value, 2));
    EXPECT_EQ(box.text(), "1234567.89");
    value = 2;
    EXPECT_TRUE(DDX_TextRounded(false, box, value, 3));
    // Trailing zeros are not written: 2 with three decimals shows as "2", not "2.000".
    EXPECT_EQ(box.text(), "2");

    box.setText(" 2.71828 ");
    EXPECT_TRUE(DDX_TextRounded(true, box, value, 2));
    // Surrounding blanks are accepted, and the number read is rounded to the given decimals as
    // well, not just the number shown.
    EXPECT_DOUBLE_EQ(value, 2.72);
    // Unlike the measured box, this exchange wants the whole text to be a finite number. Anything
    // else returns false and leaves the variable untouched, which is why it is preset to 9 and
    // compared afterwards.
    for (const char* bad : {"", "abc", "1.5x", "1,5", "nan", "inf"}) {
        box.setText(bad);
        value = 9;
        EXPECT_FALSE(DDX_TextRounded(true, box, value, 2)) << bad;
        EXPECT_EQ(value, 9) << bad;
    }
}

TEST_F(MeasureEditTest, AreaUnitInCaptions) {
    CUnitSettings().ApplyUnitSystem("FPS");
    // Whatever stands between the brackets is replaced by the current area unit, even the "x"
    // further down. The caption is the text of a label or button, the title of a group box, or the
    // window title of a plain widget.
    QLabel label("Area [m\u00b2]");
    ApplyAreaUnitToCaption(label);
    EXPECT_EQ(label.text(), "Area [Sqft]");
    QGroupBox box("Waste [Sqm]");
    ApplyAreaUnitToCaption(box);
    EXPECT_EQ(box.title(), "Waste [Sqft]");
    QPushButton button("No brackets");
    ApplyAreaUnitToCaption(button);
    EXPECT_EQ(button.text(), "No brackets");
    QWidget window;
    window.setWindowTitle("Summary [x]");
    ApplyAreaUnitToCaption(window);
    EXPECT_EQ(window.windowTitle(), "Summary [Sqft]");
}

// The box shows a value rounded to the unit's precision but reads back what
// was typed or given, until the text changes again.
TEST_F(MeasureEditTest, AValueFinerThanThePrecisionIsReadBackAsTyped) {
    // The last column is the exact length in millimetres. For "5/64" that is 5/64 * 25.4 =
    // 1.984375, although the box shows 3/32", which alone would read as 2.38125.
    const struct {
        const char* unit;
        int precision;
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {
        {"inch", 5, "5/64", "3/32\"", 1.984375}, {"inch", 5, "10 1/64", "10 1/32\"", 254.396875},
        {"inch", 5, "0.1", "3/32\"", 2.54},      {"ft", 5, "1' 0 1/64", "1' 0\"", 305.196875},
        {"mm", 1, "2.25", "2.2", 2.25},
    };
    for (const auto& c : cases) {
        SetLengthUnit(c.unit, c.precision);
        EXPECT_EQ(TypeAndLeave(c.typed), c.shown) << c.unit << " " << c.typed;
        // Leaving the box again rounds nothing more.
        EXPECT_EQ(TypeAndLeave(m_edit->text()), c.shown) << c.unit << " " << c.typed;
        double value = 0.0;
        DDX_UnitVal(true, *m_edit, value);
        EXPECT_DOUBLE_EQ(value, c.value) << c.unit << " " << c.typed;
        // The overload with a shown text must return the same exact value when the box still holds
        // that text. The value is reset to 0 first, so a result left over from the read above
        // cannot pass.
        QString shown = QString::fromLatin1(c.shown);
        value = 0.0;
        DDX_UnitVal(true, *m_edit, value, shown);
        EXPECT_DOUBLE_EQ(value, c.value) << "shown as before: " << c.unit << " " << c.typed;
    }
}

TEST_F(MeasureEditTest, AValueShownRoundedIsReadBackExactlyUntilTheTextIsRetyped) {
    SetLengthUnit("inch", 5);
    double value = 1.984375;
    QString shown;
    DDX_UnitVal(false, *m_edit, value, shown);
    EXPECT_EQ(shown, "3/32\"");
    TypeAndLeave(m_edit->text());
    double read = 0.0;
    DDX_UnitVal(true, *m_edit, read);
    EXPECT_EQ(read, 1.984375);

    // The shown text typed anew is what the user means: 3/32".
    m_edit->clear();
    m_edit->insert(QStringLiteral("3/32\""));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(m_edit, &out);
    EXPECT_EQ(m_edit->text(), shown);
    // The variable starts at the old exact value, and the box text equals `shown`. Equal text
    // alone must therefore not be taken as "unchanged", or 1.984375 would survive the retyping.
    read = value;
    DDX_UnitVal(true, *m_edit, read, shown);
    EXPECT_DOUBLE_EQ(read, 2.38125);
}
