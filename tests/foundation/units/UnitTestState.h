#pragma once

#include <gtest/gtest.h>

// Puts every unit kind back to its start-up setting (unit, precision,
// compact form, listing flag), so that the tests of the process-wide unit
// state do not depend on each other's order.
void ResetUnitKinds();

class UnitStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetUnitKinds(); }
    void TearDown() override { ResetUnitKinds(); }
};
