/*
 * Keeps a box's exact value apart from its rounded text: an edit makes the value unknown, and
 * losing the focus reads the text, stores the result and writes it back formatted.
 */
#include "foundation/controls/CMeasureEdit.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/UnitShortcuts.h"

#include <cmath>

CMeasureEdit::CMeasureEdit(QWidget* parent) : QLineEdit(parent), m_kindName(QStringLiteral("Length")) {
    connect(this, &QLineEdit::textChanged, this, &CMeasureEdit::OnTextChanged);
}

void CMeasureEdit::OnTextChanged() {
    if (m_writing)
        return;
    m_valueKnown = false;
    m_changedSinceShown = true;
}

void CMeasureEdit::WriteValue(double value) {
    // setText emits textChanged before it returns, so without this flag OnTextChanged would count
    // the box's own text as an edit. IsChangedSinceShown therefore stays true after a normalized
    // edit, until SetBaseValue clears it.
    m_writing = true;
    setText(FindMeasureKind(m_kindName)->FormatBase(value));
    m_writing = false;
    m_value = value;
    m_valueKnown = true;
}

void CMeasureEdit::NormalizeText() {
    // A length too large for the conversion would be rewritten as 0.
    if (!m_valueKnown && m_keepUnreadable &&
        (!ReadsWhollyAsLength(text()) || !std::isfinite(ParseLengthUnbounded(text()))))
        return;
    // An untouched text is written again from its value, not read back
    // rounded.
    WriteValue(GetBaseValue());
}

void CMeasureEdit::SetBaseValue(double value) {
    WriteValue(value);
    m_changedSinceShown = false;
}

double CMeasureEdit::GetBaseValue(qsizetype maxChars) const {
    // The limit of maxChars applies only to text that has to be read.
    if (m_valueKnown)
        return m_value;
    const QString typed = maxChars < 0 ? text() : text().left(maxChars);
    return FindMeasureKind(m_kindName)->ParseToBase(typed);
}

void CMeasureEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    NormalizeText();
    emit TextNormalized();
}
