/*
 * Checks the two ways a missing service is reported: as an error log entry after which the program
 * goes on, or as a stop of the program. A recorder installed as the error display stores each log
 * it is given, and the test reads them from its own vector afterwards.
 */
#include "foundation/install/MissingService.h"

#include "foundation/install/CErrorReportDisplay.h"
#include "foundation/install/CErrorReporterBase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct ShownLog {
    QString caption;
    std::vector<CErrorLogRow> rows;
};

class CLogRecorder final : public CErrorReportDisplay {
public:
    explicit CLogRecorder(std::vector<ShownLog>& shown) : m_shown(shown) {}
    bool IsShowAllKeyHeld() const override { return false; }
    void ShowErrorLog(const QString& caption, const CErrorReporterBase& reporter, bool showDebug) override {
        // The rows are built during the call, so the reporter need not outlive it.
        m_shown.push_back({caption, BuildErrorLogRows(reporter, showDebug)});
    }

private:
    // Owned by the test, which must keep the vector alive as long as the recorder is installed.
    std::vector<ShownLog>& m_shown;
};

TEST(MissingService, OutsideTheTestsEachMissingServiceIsOneErrorLogEntryAndTheCallerGoesOn) {
    std::vector<ShownLog> shown;
    auto previous = InstallErrorReportDisplay(std::make_unique<CLogRecorder>(shown));
    const bool wasFatal = SetMissingServicesFatal(false);
    ReportMissingService("help route");
    ReportMissingService("help route"); // said once is enough
    ReportMissingService("string table");
    // Both settings are put back before the assertions, since a failed ASSERT leaves the test at
    // once.
    SetMissingServicesFatal(wasFatal);
    InstallErrorReportDisplay(std::move(previous));
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(shown[0].rows.size(), 1u);
    EXPECT_EQ(shown[0].rows[0].kind, "Err");
    EXPECT_EQ(shown[0].rows[0].message, "The program was put together without its help route.");
    EXPECT_EQ(shown[0].rows[0].data, "help route");
    ASSERT_EQ(shown[1].rows.size(), 1u);
    EXPECT_EQ(shown[1].rows[0].data, "string table");
}

TEST(MissingServiceDeathTest, InTheTestsAMissingServiceStopsTheProgramNamingIt) {
    // The setter returns the previous value, so this checks that the switch was already on.
    ASSERT_TRUE(SetMissingServicesFatal(true)) << "every test binary makes them fatal";
    EXPECT_DEATH(ReportMissingService("inventory"), "without its inventory");
}

} // namespace
