#pragma once

#include "app/pages/CSPage.h"

#include <QDate>

class CMeasureEdit;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Page 3 of the sheet: nesting settings, project details and "Optimize".
// Storing refuses (and the page stays) only when the kerf or the allowance
// does not read as a length; the typed text is kept for correcting. A field is stored only when it was
// changed since the page showed it, so leaving the page untouched changes nothing (a date's time of day, a
// kerf finer than the unit's precision); a length is stored as typed, not as its rounded text; any field
// stored with a new value marks the job modified.
class CSettingPage : public CSPage {
    Q_OBJECT
public:
    explicit CSettingPage(CSSheet& sheet);

    bool DoDataExchange(bool store) override;
    void OnConcentricNesting();
    void OnNonConcentricNesting();
    void OnOptimize();

    CMeasureEdit* AllowanceEdit() const { return m_allowance; }
    CMeasureEdit* KerfEdit() const { return m_kerf; }
    QRadioButton* ConcentricRadio() const { return m_concentric; }
    QRadioButton* NonConcentricRadio() const { return m_nonConcentric; }
    QLineEdit* TextEdit(int index) const { return m_texts[index]; }
    QPlainTextEdit* NotesEdit() const { return m_notes; }
    QDateEdit* DateEdit() const { return m_date; }
    QPushButton* OptimizeButton() const { return m_optimize; }

    // Index of each one-line text in TextEdit.
    enum Text { kProject, kCustomer, kJobNo, kCustomerNo, kRemarks, kPreparedBy, kCheckedBy, kTextCount };

protected:
    bool OnInitDialog() override;

private:
    void SetNestingMode(int mode);
    bool CheckLength(CMeasureEdit& edit, const QString& shown, const QString& fieldName);
    bool StoreLengths();
    bool StoreTexts();
    bool StoreDate();
    void ShowTexts();
    void RememberShown();

    CMeasureEdit* m_allowance = nullptr;
    CMeasureEdit* m_kerf = nullptr;
    QRadioButton* m_concentric = nullptr;
    QRadioButton* m_nonConcentric = nullptr;
    QLineEdit* m_texts[kTextCount] = {};
    QPlainTextEdit* m_notes = nullptr;
    QDateEdit* m_date = nullptr;
    QPushButton* m_optimize = nullptr;

    // What the controls showed after the last exchange.
    QString m_shownKerf;
    QString m_shownAllowance;
    QString m_shownTexts[kTextCount];
    QString m_shownNotes;
    QDate m_shownDate;
};
