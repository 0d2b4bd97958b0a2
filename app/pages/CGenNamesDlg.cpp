/*
 * Lets the user choose how names are generated, as a free expression or one of two ready patterns,
 * and remembers the choice under the table's name. OnInitDialog loads the pattern and selects the
 * matching kind; from then on OnSelChangeNameKind keeps the edit in step with the kind. The edit's
 * text is what counts: accept reads it back into m_pattern before writing the profile.
 */
#include "app/pages/CGenNamesDlg.h"

#include "foundation/controls/FieldSizing.h"
#include "foundation/util/Profile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("AutoName");
const QString kNumber = QStringLiteral("$0");
// The description's longest line and its line count, with a line to spare.
constexpr int kDescriptionChars = 60;
// The Ring text has nine lines, 2 common, 2 for diameters and 5 after them; the Disc text has
// eight.
constexpr int kDescriptionLines = 10;

// Builds the help text for one kind of part; a disc has a single diameter, so $ID is offered for
// rings only.
QString DescriptionFor(EPartKind kind) {
    const QStringList common = {QStringLiteral("Allowed keywords in expression  :- (see help for details)"),
                                QStringLiteral("$0 = Serial number")};
    QStringList lines = common;
    if (kind == EPartKind::Ring) {
        lines << QStringLiteral("$OD = Outer Diameter(Ring)") << QStringLiteral("$ID = Inner Diameter(Ring)");
    } else {
        lines << QStringLiteral("$OD = Diameter");
    }
    lines << QStringLiteral("$Q = Quantity") << QStringLiteral("$M = Material")
          << QStringLiteral("Examples, to generate names")
          << QStringLiteral("Ex1) S1, S2, S3.., set expression = S$0")
          << (kind == EPartKind::Ring
                  ? QStringLiteral("Ex2) S1[1250], S2[900]... set expression = S$0[$L]")
                  : QStringLiteral("Ex2) S1[1250], S2[900]... set expression = S$0[$DIA]"));
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
} // namespace

CGenNamesDlg::CGenNamesDlg(EPartKind kind, const QString& tableName, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_tableName(tableName), m_kind(kind) {
    setWindowTitle(QStringLiteral("Generate names automatically..."));
}

bool CGenNamesDlg::OnInitDialog() {
    // A table with no stored pattern starts with the plain serial number.
    m_pattern = GetProfileString(kSection, m_tableName, kNumber);
    CBoldFontDlg::OnInitDialog();
    m_nameKind = new QComboBox(this);
    m_nameKind->addItems({QStringLiteral("Expression"), QStringLiteral("Number"),
                          QStringLiteral("Number_OD_ID (Ring) ,  Number_OD (Disc)")});
    m_patternEdit = new QLineEdit(this);
    SetTextField(*m_patternEdit);
    m_description = new QPlainTextEdit(this);
    m_description->setReadOnly(true);
    SetNotesBox(*m_description, kDescriptionChars, kDescriptionLines);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), m_nameKind);
    form->addRow(QStringLiteral("Expression"), m_patternEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_description);
    layout->addWidget(buttons);
    // A dialog of a few fields keeps the size its controls need; it has nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGenNamesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGenNamesDlg::reject);
    // Must come before OnSelChangeNameKind below, which takes the pattern from the edit: from an
    // empty edit it would replace a stored expression with $0.
    DoDataExchange(false);

    // A pattern that matches neither test opens as "Expression" with its text kept and open to
    // editing, such as S$0.
    int entry = 0;
    if (m_pattern.compare(QStringLiteral("$0_$OD_$T"), Qt::CaseInsensitive) == 0)
        entry = 2;
    else if (m_pattern.compare(kNumber, Qt::CaseInsensitive) == 0)
        entry = 1;
    m_nameKind->setCurrentIndex(entry);
    // Called by hand because setting the index the box already has sends no signal; the connection
    // follows it, so the start-up selection runs the handler once.
    OnSelChangeNameKind();
    connect(m_nameKind, &QComboBox::currentIndexChanged, this, &CGenNamesDlg::OnSelChangeNameKind);
    m_description->setPlainText(DescriptionFor(m_kind));
    return true;
}

QString CGenNamesDlg::GetDescription() const {
    return DescriptionFor(m_kind);
}

void CGenNamesDlg::DoDataExchange(bool store) {
    if (store)
        m_pattern = m_patternEdit->text();
    else
        m_patternEdit->setText(m_pattern);
}

void CGenNamesDlg::OnSelChangeNameKind() {
    // The edit's own text counts: the user may have cleared it.
    m_pattern = m_patternEdit->text();
    // Only the free expression opens the edit again; the ready patterns are shown but cannot be
    // changed.
    m_patternEdit->setEnabled(false);
    const int entry = m_nameKind->currentIndex();
    if (entry == 0) {
        // Coming from a ready pattern, its text stays as the start of the expression; only an
        // empty edit gets $0.
        if (m_pattern.isEmpty())
            m_pattern = kNumber;
        m_patternEdit->setEnabled(true);
    } else if (entry == 2) {
        m_pattern = m_kind == EPartKind::Ring ? QStringLiteral("$0_$OD_$ID") : QStringLiteral("$0_$OD");
    } else {
        m_pattern = kNumber;
    }
    m_patternEdit->setText(m_pattern);
}

// Cancel does not pass here, so the profile then keeps its pattern, though m_pattern may already
// have followed a change of kind.
void CGenNamesDlg::accept() {
    DoDataExchange(true);
    CBoldFontDlg::accept();
    WriteProfileString(kSection, m_tableName, m_pattern);
}
