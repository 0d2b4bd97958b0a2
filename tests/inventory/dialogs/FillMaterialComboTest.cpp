#include "inventory/dialogs/FillMaterialCombo.h"

#include "inventory/CsDefInventory.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QApplication& App() {
    // QApplication refers to argc and argv for as long as it lives, so they are static like the
    // application itself, which is built on the first call.
    static int argc = 1;
    static char name[] = "material_combo_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

class FillMaterialComboTest : public ::testing::Test {
protected:
    FillMaterialComboTest() {
        App();
        CsMateDb lib;
        for (const char* code : {"MS", "AL", "SS304"}) {
            CsMaterialRec m;
            m.code = code;
            lib.materials.push_back(m);
        }
        QFile f(dir.path() + "/mate.db");
        f.open(QIODevice::WriteOnly);
        const auto bytes = lib.StoreBytes();
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        f.close();
        previous_ = InstallInventory(std::make_unique<CsDefInventory>(dir.path()));
    }
    ~FillMaterialComboTest() override { InstallInventory(std::move(previous_)); }

    static QStringList Items(const QComboBox& c) {
        QStringList items;
        for (int i = 0; i < c.count(); ++i)
            items.append(c.itemText(i));
        return items;
    }

    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    std::unique_ptr<CsInventory> previous_;
};

TEST_F(FillMaterialComboTest, KeepsTheSelectionIgnoringCase) {
    QComboBox combo;
    combo.addItems({"old", "ss304"});
    // The selected "ss304" at index 1 comes back as "SS304" at index 2: the text is matched, not
    // the position.
    combo.setCurrentIndex(1);
    FillMaterialCombo(combo);
    EXPECT_EQ(Items(combo), (QStringList{"MS", "AL", "SS304"}));
    EXPECT_EQ(combo.currentText(), "SS304");
}

TEST_F(FillMaterialComboTest, FallsBackToTheFirstCode) {
    QComboBox combo;
    combo.addItems({"copper"});
    FillMaterialCombo(combo);
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox empty;
    FillMaterialCombo(empty);
    EXPECT_EQ(empty.currentText(), "MS");
}

TEST_F(FillMaterialComboTest, AnEmptyLibraryLeavesTheComboEmpty) {
    QTemporaryDir emptyDir;
    QFile f(emptyDir.path() + "/mate.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const auto bytes = CsMateDb().StoreBytes();
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    f.close();
    InstallInventory(std::make_unique<CsDefInventory>(emptyDir.path()));
    QComboBox combo;
    combo.addItems({"MS"});
    FillMaterialCombo(combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
