/*
 * Shows the job's settings in edit controls and writes back what was changed.
 * DoDataExchange(false) copies the setting into the controls and notes what they then read;
 * DoDataExchange(true) compares with those notes, lengths first, since only they can refuse. A
 * changed length or nesting mode goes through SetModified, while texts and date only flag the
 * document. The radios bypass the exchange and write the mode at once, and OnOptimize stores the
 * page before it starts a run.
 */
#include "app/pages/CSettingPage.h"

#include "app/pages/CJobView.h"
#include "app/pages/PagePictures.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/controls/FieldSizing.h"
#include "foundation/controls/UnitExchange.h"
#include "foundation/numeric/Tolerance.h"
#include "foundation/units/CMeasureBase.h"
#include "foundation/units/MeasureRegistry.h"
#include "foundation/units/NumberLimits.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// In the order of the Text enum, because a label and its edit in m_texts share the index.
const char* const kTextLabels[CSettingPage::kTextCount] = {
    "Project :", "Customer :", "Job No :", "Customer No.  :", "Remarks :", "Prepared By :", "Checked By :"};
} // namespace

CSettingPage::CSettingPage(CSSheet& sheet)
    : CSPage(QStringLiteral("Setting"), QStringLiteral("Settings Details"), sheet) {}

bool CSettingPage::OnInitDialog() {
    m_allowance = new CMeasureEdit(this);
    m_allowance->setWindowTitle(QStringLiteral("Outer Allowance"));
    m_kerf = new CMeasureEdit(this);
    m_kerf->setWindowTitle(QStringLiteral("Kerf"));
    // A text that is no length is refused on leaving, not made 0 on the way.
    m_allowance->SetKeepUnreadableText(true);
    m_kerf->SetKeepUnreadableText(true);
    m_concentric = new QRadioButton(QStringLiteral("Concentric Nesting"), this);
    m_nonConcentric = new QRadioButton(QStringLiteral("Non Concentric Nesting"), this);
    // Each radio handles its own exclusivity, as the mode is set by code too.
    m_concentric->setAutoExclusive(false);
    m_nonConcentric->setAutoExclusive(false);
    m_optimize = new QPushButton(QStringLiteral("Optimize"), this);

    // The pictures are shown no taller than the fields beside them.
    constexpr int kPictureHeight = 46;
    SetNumberField(*m_allowance);
    SetNumberField(*m_kerf);
    auto* allowances = new QGroupBox(QStringLiteral("Allowances"), this);
    auto* allowanceLayout = new QHBoxLayout(allowances);
    auto* allowanceForm = new QFormLayout;
    allowanceForm->addRow(QStringLiteral(" Additional Allowance"), m_allowance);
    allowanceLayout->addLayout(allowanceForm, 1);
    allowanceLayout->addWidget(
        NewPictureLabel(this, PagePictureId::kAllowance, QStringLiteral("AllowancePicture"), kPictureHeight));
    auto* kerf = new QGroupBox(QStringLiteral("Kerf Settings"), this);
    auto* kerfLayout = new QHBoxLayout(kerf);
    auto* kerfForm = new QFormLayout;
    kerfForm->addRow(QStringLiteral("Kerf :"), m_kerf);
    kerfLayout->addLayout(kerfForm, 1);
    kerfLayout->addWidget(
        NewPictureLabel(this, PagePictureId::kKerf, QStringLiteral("KerfPicture"), kPictureHeight));
    auto* nesting = new QGroupBox(QStringLiteral("Allow Concentric - Non Concentric  Rings Nesting"), this);
    auto* nestingLayout = new QHBoxLayout(nesting);
    nestingLayout->addWidget(NewPictureLabel(this, PagePictureId::kConcentric,
                                             QStringLiteral("ConcentricPicture"), kPictureHeight));
    nestingLayout->addWidget(m_concentric, 1);
    nestingLayout->addWidget(NewPictureLabel(this, PagePictureId::kNonConcentric,
                                             QStringLiteral("NonConcentricPicture"), kPictureHeight));
    nestingLayout->addWidget(m_nonConcentric, 1);

    auto* project = new QGroupBox(QStringLiteral("Project Details"), this);
    auto* form = new QFormLayout(project);
    for (int i = 0; i < kTextCount; ++i) {
        m_texts[i] = new QLineEdit(this);
        SetTextField(*m_texts[i]);
        form->addRow(QString::fromLatin1(kTextLabels[i]), m_texts[i]);
    }
    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    SetNumberField(*m_date);
    // All seven text rows are in the form by now, so row 5 puts the date between Remarks and
    // Prepared By. The text indexes are unaffected, as m_texts does not hold the date.
    form->insertRow(kRemarks + 1, QStringLiteral("Date :"), m_date);
    m_notes = new QPlainTextEdit(this);
    SetNotesBox(*m_notes, kTextFieldChars, 6);
    form->addRow(QStringLiteral("Notes :"), m_notes);

    // The nesting settings beside the project details, kept together at the
    // top left rather than spread over a large window.
    auto* settings = new QVBoxLayout;
    settings->addWidget(allowances);
    settings->addWidget(kerf);
    settings->addWidget(nesting);
    settings->addStretch(1);
    auto* groups = new QHBoxLayout;
    groups->addLayout(settings);
    groups->addWidget(project, 0, Qt::AlignTop);
    groups->addStretch(1);
    auto* optimize = new QHBoxLayout;
    optimize->addWidget(m_optimize);
    optimize->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(optimize);
    layout->addStretch(1);

    // The clicked signal comes from the user and not from setChecked, so SetNestingMode can set
    // both radios without being called again. With auto-exclusion off, a click on the checked
    // radio unchecks it, and the handler checks it again.
    connect(m_concentric, &QRadioButton::clicked, this, &CSettingPage::OnConcentricNesting);
    connect(m_nonConcentric, &QRadioButton::clicked, this, &CSettingPage::OnNonConcentricNesting);
    connect(m_optimize, &QPushButton::clicked, this, &CSettingPage::OnOptimize);

    // Any nonzero mode counts as non concentric and is written back as 1. SetNestingMode sees no
    // change in that, so building the page does not mark the job.
    if (GetDocument().GetJob().GetSetting().GetNestingMode() != 0)
        OnNonConcentricNesting();
    else
        OnConcentricNesting();
    return CSPage::OnInitDialog();
}

// Sets both radios and the job together, since the radios do not switch each other off.
void CSettingPage::SetNestingMode(int mode) {
    CSetting& setting = GetDocument().GetJob().GetSetting();
    const int before = setting.GetNestingMode();
    m_concentric->setChecked(mode == 0);
    m_nonConcentric->setChecked(mode == 1);
    setting.SetNestingMode(mode);
    // Only a step between zero and nonzero counts: 0 to 1 marks the job, 2 to 1 or 1 to 1 does
    // not.
    if ((before != 0) != (mode != 0))
        SetModified(true);
}

void CSettingPage::OnConcentricNesting() {
    SetNestingMode(0);
}

void CSettingPage::OnNonConcentricNesting() {
    SetNestingMode(1);
}

void CSettingPage::OnOptimize() {
    // What is typed has to reach the job before the run. A refused length ends it here, with its
    // message already shown.
    if (!DoDataExchange(true))
        return;
    GetView().RunOptimization();
}

// The values follow the Text enum. A new text needs its place here, in kTextLabels and in the
// table of StoreTexts.
void CSettingPage::ShowTexts() {
    const CSetting& s = GetDocument().GetJob().GetSetting();
    const QString values[kTextCount] = {s.GetProject(), s.GetCustomer(),   s.GetJobNo(),    s.GetCustomerNo(),
                                        s.GetRemarks(), s.GetPreparedBy(), s.GetCheckedBy()};
    for (int i = 0; i < kTextCount; ++i)
        m_texts[i]->setText(values[i]);
    m_notes->setPlainText(s.GetNotes());
}

// Reads the controls rather than the job, because the two can differ: a job without a valid date
// shows today. The notes for the two lengths are not taken here; DDX_UnitVal is handed those.
void CSettingPage::RememberShown() {
    for (int i = 0; i < kTextCount; ++i)
        m_shownTexts[i] = m_texts[i]->text();
    m_shownNotes = m_notes->toPlainText();
    m_shownDate = m_date->date();
}

// Text equal to what was shown passes unread, so a field the user left alone is not refused. Text
// that does not read as a length gets the unit message; text that does is put to
// JobLengthTextProblem, where an empty answer means accepted. On refusal the field keeps its text,
// focused and selected for retyping.
bool CSettingPage::CheckLength(CMeasureEdit& edit, const QString& shown, const QString& fieldName) {
    if (edit.text() == shown)
        return true;
    // All three values go in by one arg call, so a typed "%1" is not taken for a place marker.
    const QString problem =
        ReadsWhollyAsLength(edit.text())
            ? JobLengthTextProblem(fieldName, edit.text())
            : QStringLiteral("%1 \"%2\" is not a length in %3")
                  .arg(fieldName, edit.text(), FindMeasureKind(QStringLiteral("Length"))->GetCurrentUnit());
    if (problem.isEmpty())
        return true;
    ShowMessageBox(problem + QStringLiteral(". Please enter a valid length."), MsgButtons::Ok,
                   MsgIcon::Warning);
    edit.setFocus();
    edit.selectAll();
    return false;
}

// False means refused; true covers both stored and unchanged. Both fields are checked before
// either is stored, so a bad kerf also holds back a good new allowance.
bool CSettingPage::StoreLengths() {
    if (!CheckLength(*m_allowance, m_shownAllowance, QStringLiteral("Additional Allowance")) ||
        !CheckLength(*m_kerf, m_shownKerf, QStringLiteral("Kerf")))
        return false;
    CSetting& setting = GetDocument().GetJob().GetSetting();
    // Local copies, so that the job still has its old values to compare with after both fields are
    // read.
    double kerf = setting.GetKerf();
    double allowance = setting.GetAllowance();
    DDX_UnitVal(true, *m_kerf, kerf, m_shownKerf);
    DDX_UnitVal(true, *m_allowance, allowance, m_shownAllowance);
    // Equal within tolerance counts as unchanged and keeps the result, so retyping 3 as 3.0 costs
    // nothing.
    if (IsEqual(kerf, setting.GetKerf()) && IsEqual(allowance, setting.GetAllowance()))
        return true;
    setting.SetKerf(kerf);
    setting.SetAllowance(allowance);
    // New nesting inputs: the result goes.
    SetModified(true);
    return true;
}

// The answer tells whether a text changed, not whether storing worked: texts are not refused. One
// table drives the seven lines and the notes, pairing what is typed and what was shown with the
// setting's getter and setter.
bool CSettingPage::StoreTexts() {
    CSetting& s = GetDocument().GetJob().GetSetting();
    using Getter = QString (CSetting::*)() const;
    using Setter = void (CSetting::*)(const QString&);
    struct Field {
        QString typed;
        const QString& shown;
        Getter get;
        Setter set;
    };
    auto line = [this](int i) { return m_texts[i]->text(); };
    const Field fields[] = {
        {line(kProject), m_shownTexts[kProject], &CSetting::GetProject, &CSetting::SetProject},
        {line(kCustomer), m_shownTexts[kCustomer], &CSetting::GetCustomer, &CSetting::SetCustomer},
        {line(kCustomerNo), m_shownTexts[kCustomerNo], &CSetting::GetCustomerNo, &CSetting::SetCustomerNo},
        {line(kJobNo), m_shownTexts[kJobNo], &CSetting::GetJobNo, &CSetting::SetJobNo},
        {line(kRemarks), m_shownTexts[kRemarks], &CSetting::GetRemarks, &CSetting::SetRemarks},
        {line(kPreparedBy), m_shownTexts[kPreparedBy], &CSetting::GetPreparedBy, &CSetting::SetPreparedBy},
        {line(kCheckedBy), m_shownTexts[kCheckedBy], &CSetting::GetCheckedBy, &CSetting::SetCheckedBy},
        {m_notes->toPlainText(), m_shownNotes, &CSetting::GetNotes, &CSetting::SetNotes},
    };
    bool changed = false;
    for (const Field& f : fields) {
        const QString value = f.typed.trimmed();
        // Both tests are needed. The first leaves an untouched text as the job has it, outer
        // blanks included; the second passes over edits that trimming undoes, such as "Bridge"
        // typed as "Bridge ".
        if (f.typed == f.shown || value == (s.*f.get)())
            continue;
        (s.*f.set)(value);
        changed = true;
    }
    return changed;
}

bool CSettingPage::StoreDate() {
    // The date travels as a date, not as a locale text that might not read
    // back the way it was written.
    const QDate picked = m_date->date();
    // Compared with the date shown, not with the job's. A job without a valid date showed today,
    // and so it stays undated until another day is picked.
    if (picked == m_shownDate)
        return false;
    GetDocument().GetJob().GetSetting().SetDate(
        COleDate::FromParts(picked.year(), picked.month(), picked.day()));
    return true;
}

bool CSettingPage::DoDataExchange(bool store) {
    // Before OnInitDialog has built the controls there is nothing to show, store or refuse.
    if (!m_kerf)
        return true;
    CSetting& setting = GetDocument().GetJob().GetSetting();
    if (!store) {
        double kerf = setting.GetKerf();
        double allowance = setting.GetAllowance();
        DDX_UnitVal(false, *m_kerf, kerf, m_shownKerf);
        DDX_UnitVal(false, *m_allowance, allowance, m_shownAllowance);
        ShowTexts();
        const QDate date = setting.GetDate().IsValid() ? setting.GetDate().ToDateTime().date() : QDate();
        // An invalid date is replaced by today for display only; the job is not written.
        m_date->setDate(date.isValid() ? date : QDate::currentDate());
        RememberShown();
        return true;
    }
    // Lengths go first: when one is refused, texts and date are not stored either and the noted
    // state stays as it was.
    if (!StoreLengths())
        return false;
    // Texts and date are no nesting input: they keep the result.
    const bool textsChanged = StoreTexts();
    // Called on its own line on purpose: behind an || the date would be skipped whenever a text
    // had changed.
    const bool dateChanged = StoreDate();
    if (textsChanged || dateChanged)
        GetDocument().SetModifiedFlag(true);
    // Moves the notes up to what is now stored, so a second store without edits finds no text or
    // date changed.
    RememberShown();
    return true;
}
