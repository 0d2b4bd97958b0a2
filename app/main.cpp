// The program's entry point: the toolkit's application object, the numeric
// locale every file and message relies on, the services of the desktop, then
// the application's start-up, message loop and shut-down.
#include "app/AppStrings.h"
#include "app/CAnulexApp.h"
#include "foundation/controls/CErrLogDispDlg.h"
#include "foundation/controls/CQtUiServices.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Numbers are written and read with "." whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QString::fromLatin1(kProfileOrganization));
    QApplication::setApplicationName(QString::fromLatin1(kProfileApplication));
    InstallUiServices(std::make_unique<CQtUiServices>());
    InstallErrLogDisplay();
    InstallAppStringTable();

    int exitCode = 0;
    {
        CAnulexApp app;
        QStringList arguments = QApplication::arguments();
        if (!arguments.isEmpty())
            arguments.removeFirst();
        if (app.InitInstance(arguments))
            exitCode = QApplication::exec();
        const int exitResult = app.ExitInstance();
        if (exitCode == 0)
            exitCode = exitResult;
    }
    InstallUiServices(nullptr);
    return exitCode;
}
