#pragma once

// The numbers of the job window's commands, which the command table
// (app/CommandTable) runs; pages whose buttons stand for one of them ask the
// view for it by its number (CJobView::RequestCommand).
namespace AppId {
inline constexpr int kSaveAsDefault = 32784;
inline constexpr int kOptimizeJob = 32785;
inline constexpr int kShowRtfOutput = 32786;
inline constexpr int kMultipleLayouts = 32787;
inline constexpr int kExportDxf = 32788;
inline constexpr int kGenerateNc = 32789;
inline constexpr int kDxfSettings = 32791;
inline constexpr int kCustomizeHeader = 32792;
inline constexpr int kCheckForUpdates = 32793;
} // namespace AppId
