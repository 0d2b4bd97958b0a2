#pragma once

#include "app/pages/CJobView.h"
#include "model/CAnulexDoc.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>
#include <memory>

class CSGridWnd;

// A job window over a fresh job, with the profile in a temporary folder and
// every message box answered by the recording fake.
class JobViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void MakeView();

    // Sets a cell as the user's typing would (marks the grid modified).
    static void Type(CSGridWnd& grid, int row, int col, const QString& text);
    void AddPlate(const QString& name, double length, double width, int quantity);

    ScopedTestProfile m_profile;
    CScopedFakeUiServices m_ui;
    CAnulexDoc m_doc;
    std::unique_ptr<CJobView> m_view;
};
