/*
 * Builds a small dialog with one text field, a help text and OK and Cancel buttons, its title and
 * help chosen by the expression mode. The constructor creates the controls, so the field can be
 * reached before the dialog is shown; OnInitDialog adds the base set-up and the focus. The
 * expression is handed back as typed and is not evaluated here.
 */
#include "foundation/controls/CEditValueDlg.h"

#include "foundation/controls/FieldSizing.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const char kEvaluateHelp[] =
    "Enter a formula. $1, $2 ... stand for the numbers in the visible columns of the "
    "same row, $0 for the row number and $X for the cell's own value.\n"
    "Example: $X * 5 + 20";
const char kFormatHelp[] = "Enter a text. $1, $2 ... stand for the texts in the visible columns of the same "
                           "row, $N for the row number and $X for the cell's own value.\n"
                           "Example: $2 x $3";

} // namespace

CEditValueDlg::CEditValueDlg(EExpressionMode mode, QWidget* parent) : CBoldFontDlg(0, parent), m_mode(mode) {
    const bool format = mode == EExpressionMode::Format;
    setWindowTitle(format ? QStringLiteral("Edit String Expression")
                          : QStringLiteral("Input Expression for Selected Cells"));
    m_edit = new QLineEdit(this);
    SetTextField(*m_edit);
    m_help = new QLabel(QString::fromLatin1(format ? kFormatHelp : kEvaluateHelp), this);
    m_help->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Nothing is checked between OK and closing: an empty or malformed expression is accepted too.
    connect(buttons, &QDialogButtonBox::accepted, this, &CEditValueDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CEditValueDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(m_help);
    layout->addWidget(buttons);
    // A dialog of a few fields keeps the size its controls need; it has nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CEditValueDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    m_edit->setFocus();
    return true;
}

// The text is still there after Cancel, so callers need the dialog's result to know whether to use
// it.
QString CEditValueDlg::Expression() const {
    return m_edit->text();
}
