#pragma once

#include <QLineEdit>
#include <QString>

// An edit box for a measured value in the user's current unit. Whenever it
// loses the focus it rewrites what was typed into the canonical text of that
// unit (1.5 becomes 1 1/2" under "inch") and then tells its parent through
// TextNormalized, also when the text did not change.
//
// The canonical text is rounded to the unit's precision, the value is not:
// the box keeps the value it read or was given for as long as its text is the
// one it wrote, so a 5/64" typed under a precision of 1/32" shows as 3/32"
// and still reads back as 5/64".
class CMeasureEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CMeasureEdit(QWidget* parent = nullptr);

    // The unit kind edited: always "Length".
    QString GetKindName() const { return m_kindName; }
    // Reads the text in the kind's current unit and writes it back formatted.
    void NormalizeText();
    // With `keep`, a text that does not read wholly as a length, or whose
    // length is too large for a double, stays as typed, for the caller to
    // refuse with a message the user can act on.
    void SetKeepUnreadableText(bool keep) { m_keepUnreadable = keep; }

    // Shows a base-unit value (millimetres) in the current unit.
    void SetBaseValue(double value);
    // The base-unit value of the box: the one read or given, while the text
    // is still the one written for it; otherwise the text read in the current
    // unit (at most `maxChars` of it; a text that is no number gives 0).
    double GetBaseValue(qsizetype maxChars = -1) const;
    // The text changed (typed or set) since SetBaseValue last showed a value.
    bool IsChangedSinceShown() const { return m_changedSinceShown; }

signals:
    void TextNormalized();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void WriteValue(double value);
    void OnTextChanged();

    QString m_kindName;
    bool m_keepUnreadable = false;
    double m_value = 0.0;
    bool m_valueKnown = false; // the text is the one written for m_value
    bool m_writing = false;
    bool m_changedSinceShown = false;
};
