// The program's entry point: the toolkit's application object, the numeric
// locale every file and message relies on, then the program composed over
// the desktop's services, its start-up, message loop and shut-down.
#include "app/CAnulexApp.h"
#include "app/CAppContext.h"
#include "foundation/controls/CErrLogDispDlg.h"
#include "foundation/controls/CQtUiServices.h"
#include "foundation/util/Profile.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Numbers are written and read with "." whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QString::fromLatin1(kProfileOrganization));
    QApplication::setApplicationName(QString::fromLatin1(kProfileApplication));
    CAppContext context(std::make_unique<CQtUiServices>(), std::make_unique<CErrLogDisplay>());
    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return context.Run(arguments);
}
