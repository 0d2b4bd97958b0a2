#pragma once

#include "app/pages/CAppSettings.h"
#include "app/pages/CJobView.h"
#include "model/CAnulexDoc.h"
#include "support/CFakeUiServices.h"
#include "support/ScopedTestProfile.h"
#include "support/dialogs/DialogTestApp.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class CSGridWnd;
class QPushButton;

// A job window over a fresh job, with the profile in a temporary folder and
// every message box answered by the recording fake. The window works with
// settings read from that profile as each view is made, and its pages offer
// the materials of an empty library.
class JobViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void MakeView();

    // Sets a cell as the user's typing would (marks the grid modified).
    static void Type(CSGridWnd& grid, int row, int col, const QString& text);
    void AddPlate(const QString& name, double length, double width, int quantity);
    // Imports the bytes as a CSV file through the page's import button: the
    // file dialog answers the file, the profile section maps the fields to
    // the file's columns in order, and the import settings dialog is closed
    // with OK. True when it was accepted.
    bool ImportCsvFile(QPushButton& button, const QByteArray& bytes, const QString& section, int fields);

    ScopedTestProfile m_profile;
    CScopedFakeUiServices m_ui;
    QTemporaryDir m_inventoryFolder;
    ScopedTestInventory m_inventory{m_inventoryFolder.path(), {}};
    CAnulexDoc m_doc;
    CAppSettings m_settings;
    std::unique_ptr<CJobView> m_view;
};
