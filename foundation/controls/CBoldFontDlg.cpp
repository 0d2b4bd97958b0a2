/*
 * Gives a dialog one-time initialisation and sends its F1 key to a help function installed at run
 * time. DoModal and showEvent both pass through EnsureInitialized, so OnInitDialog has run before
 * the dialog appears, whichever way it was opened. The help route is one program-wide slot shared
 * by these dialogs.
 */
#include "foundation/controls/CBoldFontDlg.h"

#include "foundation/controls/ProgramIcon.h"
#include "foundation/install/MissingService.h"

#include <QKeyEvent>

namespace {
HelpRoute& HelpRouteSlot() {
    static HelpRoute route;
    return route;
}
// The help ids of dialogs are offset by this base in the help data, as
// commands are by theirs; the help's context table looks at the low word.
constexpr unsigned kDialogHelpBase = 0x20000;
constexpr unsigned kHelpContext = 1;
} // namespace

CBoldFontDlg::CBoldFontDlg(int helpId, QWidget* parent) : QDialog(parent), m_helpId(helpId) {}

CBoldFontDlg::~CBoldFontDlg() = default;

HelpRoute InstallHelpRoute(HelpRoute route) {
    HelpRoute previous = std::move(HelpRouteSlot());
    HelpRouteSlot() = std::move(route);
    return previous;
}

void CBoldFontDlg::ShowDialogHelp(int helpId) {
    if (!HelpRouteSlot()) {
        ReportMissingService(QStringLiteral("help route"));
        return;
    }
    // The id ends up in the low word: 307 becomes 0x20000 + 307 = 131379.
    HelpRouteSlot()(static_cast<unsigned>(helpId) + kDialogHelpBase, kHelpContext);
}

void CBoldFontDlg::EnsureInitialized() {
    if (m_initialized)
        return;
    // Set before the call, so that showing the dialog from within OnInitDialog does not run it a
    // second time.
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
    setWindowIcon(ProgramIcon());
    return true;
}

int CBoldFontDlg::SetBoldFont(QWidget* control) {
    // Until OnInitDialog has made the bold font, the control keeps its own.
    if (m_bold && control) {
        control->setFont(*m_bold);
        control->update();
    }
    return 1;
}

bool CBoldFontDlg::OnCommandHelp() {
    ShowDialogHelp(m_helpId);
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
