#pragma once

#include <QLineEdit>
#include <QString>

// An edit box for a measured value in the user's current unit. Whenever it
// loses the focus it rewrites what was typed into the canonical text of that
// unit (1.5 becomes 1 1/2" under "inch") and then tells its parent through
// TextNormalized, also when the text did not change.
class CMeasureEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CMeasureEdit(QWidget* parent = nullptr);

    // The unit kind edited: always "Length".
    QString GetKindName() const { return m_kindName; }
    // Reads the text in the kind's current unit and writes it back formatted.
    void NormalizeText();
    // With `keep`, a text that does not read wholly as a length stays as
    // typed, for the caller to refuse with a message the user can act on.
    void SetKeepUnreadableText(bool keep) { m_keepUnreadable = keep; }

signals:
    void TextNormalized();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_kindName;
    bool m_keepUnreadable = false;
};
