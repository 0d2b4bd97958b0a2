/*
 * Composes the program: installs the process-wide services, creates the application object and
 * connects the lower layers to it through small lookup functions. Run then takes the application
 * through start-up, message loop and shut-down. The destructor destroys the application first,
 * while the lookups still answer, then removes them and puts the earlier services back.
 */
#include "app/CAppContext.h"

#include "app/AppStrings.h"
#include "app/CAnulexApp.h"
#include "app/CSplashWnd.h"
#include "app/KeyLockState.h"
#include "app/pages/JobViewSettings.h"
#include "app/pages/PageCustomColumns.h"
#include "foundation/install/CErrorReportDisplay.h"
#include "foundation/util/CUiServices.h"
#include "inventory/JobInventory.h"
#include "inventory/dialogs/ActiveJobDocument.h"
#include "model/MaterialDensity.h"
#include "output/report/DefaultPrinter.h"

#include <QApplication>

CAppContext::CAppContext(std::unique_ptr<CUiServices> ui, std::unique_ptr<CErrorReportDisplay> errorDisplay) {
    if (ui) {
        m_previousUi = InstallUiServices(std::move(ui));
        // The flag, not the returned pointer, tells the destructor to restore, so an earlier
        // service that was null is put back too.
        m_ownsUi = true;
    }
    if (errorDisplay) {
        m_previousErrorDisplay = InstallErrorReportDisplay(std::move(errorDisplay));
        m_ownsErrorDisplay = true;
    }
    InstallAppStringTable();
    m_app = std::make_unique<CAnulexApp>();
    // Has to be given before Run, because InitInstance moves it on into the main window.
    m_app->SetKeyLockState(MakeDesktopKeyLockState());
    InstallAppLookups();
}

CAppContext::~CAppContext() {
    // The job windows and the inventory go with the application, while the
    // lookups still answer; the lookups then stop referring to it.
    m_app.reset();
    RemoveAppLookups();
    if (m_ownsErrorDisplay)
        InstallErrorReportDisplay(std::move(m_previousErrorDisplay));
    if (m_ownsUi)
        InstallUiServices(std::move(m_previousUi));
}

void CAppContext::InstallAppLookups() {
    // The lookups capture the object itself and not m_app, which unique_ptr clears before the
    // application's destructor runs. They stay usable while the job windows are destroyed, but
    // RemoveAppLookups must follow directly afterwards.
    CAnulexApp& app = *m_app;
    CJobViewSettings settings;
    settings.drawSettings = [&app]() -> CDrawSettings& { return app.GetDrawSettings(); };
    settings.dxfSettings = [&app]() -> CDxfSettings& { return app.GetDxfSettings(); };
    settings.reportItems = [&app]() -> const COutputItems& { return app.GetReportItems(); };
    SetJobViewSettings(std::move(settings));
    // These are plain pointers into the application's settings, so they have to be set to null
    // once the application is gone.
    SetPageCustomColumns(&app.GetRingCustomColumns(), &app.GetStockCustomColumns());
    SetActiveJobLookup([&app] { return app.GetActiveDocument(); });
    CSplashWnd::SetHideHandler([&app] { app.ShowTipAtStartup(); });
    UseInventoryDensities();
    SetDefaultPrinterPageSource([&app] { return app.GetPrintSetup().Page(); });
}

// Clears the lookups in the reverse order of InstallAppLookups. A lookup added there needs its
// counterpart here, or it would keep referring to a destroyed application.
void CAppContext::RemoveAppLookups() {
    SetDefaultPrinterPageSource(nullptr);
    SetDensityLookup(nullptr);
    CSplashWnd::SetHideHandler(nullptr);
    SetActiveJobLookup(nullptr);
    SetPageCustomColumns(nullptr, nullptr);
    SetJobViewSettings(CJobViewSettings());
}

int CAppContext::Run(const QStringList& arguments) {
    int exitCode = 0;
    if (m_app->InitInstance(arguments))
        exitCode = QApplication::exec();
    const int exitResult = m_app->ExitInstance();
    // A non-zero code from the message loop wins: 3 from the loop and 0 from ExitInstance give 3.
    // If the loop never ran, the result of ExitInstance is returned.
    return exitCode != 0 ? exitCode : exitResult;
}
