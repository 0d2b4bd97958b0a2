/*
 * Returns the application already made by the test program; instance() is null before that.
 */
#include "ControlsTestApp.h"

#include <QApplication>
#include <gtest/gtest.h>

QApplication& ControlsApp() {
    return *static_cast<QApplication*>(QCoreApplication::instance());
}
