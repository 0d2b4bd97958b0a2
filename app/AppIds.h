#pragma once

#include "app/pages/JobCommandIds.h"

// Command and resource numbers of the application shell. The numbers are the
// ones the help file's contexts and the string table are keyed by, so they
// stay fixed.
namespace AppId {
// Resources.
inline constexpr int kMainFrame = 128; // main menu, accelerators, icon, tool bar
inline constexpr int kJobFrame = 129;  // job window menu and document strings
inline constexpr int kSplashBitmap = 175;
inline constexpr int kTipBulbBitmap = 155;
inline constexpr int kAboutDialog = 100;
inline constexpr int kTipDialog = 314;

// Application commands.
inline constexpr int kAppAbout = 57664;
inline constexpr int kTipOfTheDay = 32775;
inline constexpr int kManageInventory = 32779;
inline constexpr int kRtfOutputSettings = 32783;
inline constexpr int kAddStockCustomColumns = 32782;
inline constexpr int kAddRingCustomColumns = 32780;
inline constexpr int kDrawingSettings = 32790;
inline constexpr int kTutorials = 32772;
inline constexpr int kMakerWebSite = 32777;
inline constexpr int kOrderOnline = 32778;
inline constexpr int kSupportPage = 32773;
inline constexpr int kDownloadDemos = 32774;
inline constexpr int kUnitSettings = 32771;

// String-table entries of the four web pages of the maker.
inline constexpr int kStrMakerWebSite = 61001;
inline constexpr int kStrOrderOnline = 61002;
inline constexpr int kStrSupportPage = 61003;
inline constexpr int kStrDownloadDemos = 61004;
} // namespace AppId

// The toolkit-style commands of the frames and the job window.
namespace AppId {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileSendMail = 57612;
inline constexpr int kAppExit = 57665;
inline constexpr int kHelpFinder = 57667;
inline constexpr int kContextHelp = 57670; // Shift+F1: help for what is clicked next
inline constexpr int kHelp = 57635;        // F1: help for the current task
inline constexpr int kWindowNew = 57648;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kNextPane = 57680;     // F6
inline constexpr int kPreviousPane = 57681; // Shift+F6
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;

// Job window commands: app/pages/JobCommandIds.h.

// The job view's form, for its help context.
inline constexpr int kJobViewForm = 130;
} // namespace AppId
