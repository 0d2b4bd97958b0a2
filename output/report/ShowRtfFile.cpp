/*
 * Hands a finished report file to the printer or the desktop, depending on the "DirectPrint"
 * option.
 */
#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"
#include "output/report/CRtfWriter.h"

#include <QDir>

namespace {

void TellWhereTheFileIs(const QString& path) {
    ShowMessageBox(QStringLiteral("The output could not be opened or printed. It was saved as:\n%1")
                       .arg(QDir::toNativeSeparators(path)),
                   MsgButtons::Ok, MsgIcon::Information);
}

} // namespace

void ShowRtfFile(const QString& path) {
    CUiServices& ui = UiServices();
    if (GetProfileInt(QStringLiteral("Options"), QStringLiteral("DirectPrint"), 0) != 0) {
        // Opened means no office suite printed it; the services told the user.
        if (ui.PrintFile(path) != PrintOutcome::Failed)
            return;
    }
    // Reached when direct printing is off or has failed. If opening fails as well, the message at
    // least tells the user where the file lies.
    if (!ui.OpenWithDesktop(path))
        TellWhereTheFileIs(path);
}
