/*
 * Moves numbers between variables and edit boxes, in one direction per call as chosen by the save
 * flag. Measured values go through the edit box's own base-unit conversion, while plain numbers
 * are formatted and parsed here with the charconv functions, whose decimal point does not depend
 * on the locale. Captions are read, changed and written back by widget type.
 */
#include "foundation/controls/UnitExchange.h"

#include "foundation/controls/CMeasureEdit.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitShortcuts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The read limit of the box's text, terminator not counted.
constexpr qsizetype kMaxUnitText = 63;
// A double shown with 15 significant digits, the most that always survive a
// round trip through text.
constexpr int kShownDigits = 15;

// General format drops trailing zeros, so 0.1 + 0.2 shows as 0.3 at 15 digits.
QString ShortestText(double x) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, kShownDigits);
    return QString::fromLatin1(buf, res.ptr - buf);
}

// The whole text (blanks around it allowed) is one finite number.
bool ReadWholeNumber(const QString& text, double& out) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (first != last && *first == '+')
        ++first;
    double value = 0.0;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    // An empty text, trailing characters as in "12 mm", and the "inf" and "nan" that from_chars
    // accepts are all refused; out is then left unchanged.
    if (first == last || res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

QString CaptionOf(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&w))
        return box->title();
    return w.windowTitle();
}

// Must test the same types as CaptionOf, or a caption would be read from one place and written to
// another.
void SetCaption(QWidget& w, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(&w))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(&w))
        button->setText(caption);
    else if (auto* box = qobject_cast<QGroupBox*>(&w))
        box->setTitle(caption);
    else
        w.setWindowTitle(caption);
}

} // namespace

void DDX_UnitVal(bool save, CMeasureEdit& edit, double& value) {
    if (save)
        value = edit.GetBaseValue(kMaxUnitText);
    else
        edit.SetBaseValue(value);
}

void DDX_UnitVal(bool save, CMeasureEdit& edit, double& value, QString& shown) {
    // A text normalised to what was shown may still be a new value (5/64"
    // shown as 3/32" where 3/32" was).
    if (!save || edit.text() != shown || edit.IsChangedSinceShown())
        DDX_UnitVal(save, edit, value);
    // Taken from the box after the exchange, so the next save compares with the text the box
    // really holds.
    shown = edit.text();
}

bool DDX_TextRounded(bool save, QLineEdit& edit, double& value, int decimals) {
    if (!save) {
        edit.setText(ShortestText(RoundToDecimals(value, decimals)));
        return true;
    }
    double typed = 0.0;
    if (!ReadWholeNumber(edit.text(), typed))
        return false;
    // With two decimals, a typed 2.718 is stored as 2.72; the text in the box is not rewritten.
    value = RoundToDecimals(typed, decimals);
    return true;
}

void ApplyAreaUnitToCaption(QWidget& window) {
    QString caption = CaptionOf(window);
    // The result is dereferenced at once, so the "Area" kind has to be registered before this is
    // called.
    ReplaceBracketText(caption, FindMeasureKind(QStringLiteral("Area"))->GetCurrentUnit());
    SetCaption(window, caption);
}
