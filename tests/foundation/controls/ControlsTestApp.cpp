#include "ControlsTestApp.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QApplication* g_app = nullptr;

class ControlsAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "controls_tests";
        static char* argv[] = {name, nullptr};
        g_app = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete g_app;
        g_app = nullptr;
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ControlsAppEnvironment);
} // namespace

QApplication& ControlsApp() {
    return *g_app;
}
