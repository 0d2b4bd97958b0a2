/*
 * Reparses and reformats the typed length each time the box loses the focus, after the base class
 * has handled the event, and then signals it.
 */
#include "foundation/controls/CMeasureEdit.h"

#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/UnitShortcuts.h"

CMeasureEdit::CMeasureEdit(QWidget* parent) : QLineEdit(parent), m_kindName(QStringLiteral("Length")) {}

void CMeasureEdit::NormalizeText() {
    // Returning here keeps the typed text, yet focusOutEvent still emits TextNormalized.
    if (m_keepUnreadable && !ReadsWhollyAsLength(text()))
        return;
    const CMeasureBase* kind = FindMeasureKind(m_kindName);
    setText(kind->FormatBase(kind->ParseToBase(text())));
}

void CMeasureEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    NormalizeText();
    emit TextNormalized();
}
