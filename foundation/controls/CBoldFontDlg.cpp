#include "foundation/controls/CBoldFontDlg.h"

#include "foundation/util/CUiServices.h"

#include <QFile>
#include <QIcon>
#include <QKeyEvent>

namespace {
QString& HelpFile() {
    static QString path;
    return path;
}
// The program icon, when the icon resources are compiled in.
const char kIconPath[] = ":/icons/6025.png";
} // namespace

CBoldFontDlg::CBoldFontDlg(int helpId, QWidget* parent) : QDialog(parent), m_helpId(helpId) {}

CBoldFontDlg::~CBoldFontDlg() = default;

void CBoldFontDlg::SetHelpFile(const QString& path) {
    HelpFile() = path;
}

void CBoldFontDlg::EnsureInitialized() {
    if (m_initialized)
        return;
    m_initialized = true;
    OnInitDialog();
}

int CBoldFontDlg::DoModal() {
    EnsureInitialized();
    return exec();
}

bool CBoldFontDlg::OnInitDialog() {
    QFont bold = font();
    bold.setWeight(QFont::Weight(800));
    m_bold = bold;
    if (QFile::exists(QString::fromLatin1(kIconPath)))
        setWindowIcon(QIcon(QString::fromLatin1(kIconPath)));
    return true;
}

int CBoldFontDlg::SetBoldFont(QWidget* control) {
    if (m_bold && control) {
        control->setFont(*m_bold);
        control->update();
    }
    return 1;
}

bool CBoldFontDlg::OnCommandHelp() {
    UiServices().ShowHelp(HelpFile(), QString::number(m_helpId + 0x20000));
    return true;
}

void CBoldFontDlg::showEvent(QShowEvent* event) {
    EnsureInitialized();
    QDialog::showEvent(event);
}

void CBoldFontDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && OnCommandHelp()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
