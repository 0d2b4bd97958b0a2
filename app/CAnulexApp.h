#pragma once

#include "app/CDocManager.h"
#include "app/CPrintSetup.h"
#include "app/CRecentFileList.h"
#include "app/pages/CAppSettings.h"
#include "output/drawing/CFontSetting.h"

#include <QObject>
#include <QStringList>
#include <memory>

class CAnulexDoc;
class CAppContext;
class CKeyLockState;
class CMainFrame;
class CJobView;

inline constexpr char kInstallReportCaption[] = "Installation Warnings and Errors...";

// The application object: the settings that live for the whole run, the
// start-up (data-folder check, inventory, main window, the files of the
// command line), the shut-down that writes back what is kept only in memory,
// and the commands that need no open job. One instance, owned by the
// application context (CAppContext), which installs what must be
// process-wide (the inventory among it) on its behalf.
class CAnulexApp : public QObject {
    Q_OBJECT
public:
    explicit CAnulexApp(CAppContext& context);
    ~CAnulexApp() override;

    // Start-up with the command-line `arguments` (without the program name).
    // False ends the program at once (ExitInstance still has to run).
    bool InitInstance(const QStringList& arguments);
    // Shut-down; returns the exit code.
    int ExitInstance();

    // Data-folder check and the inventory: false when the check found an
    // error (after the list of problems was shown).
    bool OpenDataAndInventory();
    bool IsInventoryOpened() const { return m_inventoryOpened; }

    // Context help for a dialog's, page's or command's number.
    void WinHelp(unsigned data, unsigned command);

    // major x 100 + minor of the program version: 221 for 2.21.
    static int GetProgramVersion();

    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    CDocManager& GetDocManager() { return m_docManager; }
    CRecentFileList& GetRecentFiles() { return m_recentFiles; }
    // The job of the active job window, or null.
    CAnulexDoc* GetActiveDocument() const;
    // The view of the active job window, or null.
    CJobView* GetActiveView() const;

    // The settings of the run, which every job window is given.
    CAppSettings& GetSettings() { return m_settings; }
    CCustomColSettingsInfo& GetRingCustomColumns() { return m_settings.partColumns; }
    CCustomColSettingsInfo& GetStockCustomColumns() { return m_settings.stockColumns; }
    CDxfSettings& GetDxfSettings() { return m_settings.dxf; }
    CDrawSettings& GetDrawSettings() { return m_settings.draw; }
    CRingsOutputItems& GetReportItems() { return m_settings.reportItems; }
    CPrintSetup& GetPrintSetup() { return m_printSetup; }

    // Commands that need no job.
    void OnAppAbout();
    void OnTipOfTheDay();
    void OnManageInventory();
    void OnRtfOutputSettings();
    void OnAddStockCustomColumns();
    void OnAddRingCustomColumns();
    void OnDrawingSettings();
    void OnTutorials();
    void OnMakerWebSite();
    void OnOrderOnline();
    void OnSupportPage();
    void OnDownloadDemos();

    // Where the main window's lock-key indicators read the keyboard; given
    // by the application context before start-up.
    void SetKeyLockState(std::unique_ptr<CKeyLockState> state);

    // After the splash window: the tip of the day when it is switched on.
    void ShowTipAtStartup();

private:
    void LoadSettings();
    bool ProcessShellCommand(const QStringList& files);
    // The start-up print switch: each job printed as its window would print
    // it, without showing a window; the program then ends.
    void PrintFiles(const QStringList& files);

    CAppContext& m_context;
    CPrintSetup m_printSetup;
    CAppSettings m_settings;
    CFontSetting m_layoutFont{QStringLiteral("LayoutFont")};
    CRecentFileList m_recentFiles{4};
    CDocManager m_docManager;
    std::unique_ptr<CKeyLockState> m_keyLockState;
    std::unique_ptr<CMainFrame> m_mainFrame;
    bool m_inventoryOpened = false;
};
