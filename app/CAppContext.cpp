#include "app/CAppContext.h"

#include "app/AppStrings.h"
#include "app/CAnulexApp.h"
#include "app/KeyLockState.h"
#include "inventory/CsDefInventory.h"
#include "inventory/dialogs/CQtInventoryDialogs.h"

#include <QApplication>

CAppContext::CAppContext(std::unique_ptr<CUiServices> ui, std::unique_ptr<CErrorReportDisplay> errorDisplay) {
    if (ui) {
        m_previousUi = InstallUiServices(std::move(ui));
        m_ownsUi = true;
    }
    if (errorDisplay) {
        m_previousErrorDisplay = InstallErrorReportDisplay(std::move(errorDisplay));
        m_ownsErrorDisplay = true;
    }
    m_previousStrings = InstallStringTable(AppStringTable());
    m_app = std::make_unique<CAnulexApp>(*this);
    m_app->SetKeyLockState(MakeDesktopKeyLockState());
    CAnulexApp& app = *m_app;
    m_previousHelpRoute =
        InstallHelpRoute([&app](unsigned data, unsigned command) { app.WinHelp(data, command); });
}

CAppContext::~CAppContext() {
    // The job windows and the inventory go with the application, while the
    // process-wide services still answer; then each is taken back.
    m_app.reset();
    CloseInventory();
    InstallHelpRoute(std::move(m_previousHelpRoute));
    InstallStringTable(std::move(m_previousStrings));
    if (m_ownsErrorDisplay)
        InstallErrorReportDisplay(std::move(m_previousErrorDisplay));
    if (m_ownsUi)
        InstallUiServices(std::move(m_previousUi));
}

void CAppContext::OpenInventory(const QString& folder) {
    auto opened = std::make_unique<CsDefInventory>(folder, std::make_unique<CQtInventoryDialogs>());
    auto previous = InstallInventory(std::move(opened));
    if (!m_ownsInventory)
        m_previousInventory = std::move(previous);
    m_ownsInventory = true;
}

void CAppContext::CloseInventory() {
    if (!m_ownsInventory)
        return;
    InstallInventory(std::move(m_previousInventory));
    m_ownsInventory = false;
}

int CAppContext::Run(const QStringList& arguments) {
    int exitCode = 0;
    if (m_app->InitInstance(arguments))
        exitCode = QApplication::exec();
    const int exitResult = m_app->ExitInstance();
    return exitCode != 0 ? exitCode : exitResult;
}
