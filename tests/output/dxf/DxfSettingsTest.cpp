/*
 * Pins down the DXF settings: the default items, the parsing of stored number pairs, the rules for
 * the text height and the round trip through the profile. An item holds an output flag and a layer
 * number, which are saved together as one text such as "1 8". The last test covers the layer
 * table, which is built without the settings.
 */
#include "foundation/util/Profile.h"
#include "output/dxf/CDxfSettings.h"
#include "support/ScopedTestProfile.h"

#include <gtest/gtest.h>

TEST(DxfSettings, DefaultItems) {
    const CDxfSettings settings;
    const auto& items = settings.GetItems();
    ASSERT_EQ(items.size(), 6u);
    const char* names[] = {"Stock", "PartOD", "PartID", "PartTable", "PartName", "PartDimension"};
    const int outputs[] = {1, 1, 1, 0, 1, 0};
    const int layers[] = {0, 1, 1, 4, 2, 3};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(items[i].name, QString::fromLatin1(names[i]));
        EXPECT_EQ(items[i].output, outputs[i]);
        EXPECT_EQ(items[i].layerNumber, layers[i]);
    }
    EXPECT_EQ(settings.GetItemOutput(QStringLiteral("PartTable")), 0);
    // PartOD is switched on, so the 0 for "partod" shows that the lookup is case sensitive. An
    // unknown name also gives 0 and therefore counts as switched off.
    EXPECT_EQ(settings.GetItemOutput(QStringLiteral("partod")), 0);
    EXPECT_EQ(settings.GetItemOutput(QStringLiteral("NoSuchItem")), 0);
    EXPECT_TRUE(settings.IsTextHeightAutomatic());
}

TEST(DxfSettings, ParseIntPair) {
    struct Case {
        const char* text;
        bool parsed;
        int first, second;
    };
    // Two fields are needed, or the call returns false and leaves both outputs at their old value,
    // here -5. Each field is read up to its first non-digit, so "2x" gives 2 and "a" gives 0, and
    // a number too large for int is capped at 2147483647.
    const Case cases[] = {
        {"1 4", true, 1, 4},   {"0,3", true, 0, 3},
        {"7", false, -5, -5},  {"", false, -5, -5},
        {"2x 9y", true, 2, 9}, {"a b", true, 0, 0},
        {"1  2", true, 1, 2},  {"-3 99999999999", true, -3, 2147483647},
    };
    for (const Case& c : cases) {
        int first = -5;
        int second = -5;
        EXPECT_EQ(ParseIntPair(QString::fromLatin1(c.text), first, second), c.parsed) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

TEST(DxfSettings, TextHeight) {
    struct Case {
        double set;
        bool automatic;
        double height, dialog;
    };
    // A height of 1 stands for automatic, with a small tolerance. 0.5 is not automatic but is
    // raised to 1.0 when read.
    const Case cases[] = {
        {1.0, true, 1.0, 1.0},  {1.000001, true, 1.0, 1.0},   {0.5, false, 1.0, 1.0},
        {2.5, false, 2.5, 2.5}, {200.0, false, 200.0, 200.0},
    };
    for (const Case& c : cases) {
        CDxfSettings s;
        s.SetTextHeight(c.set);
        EXPECT_EQ(s.IsTextHeightAutomatic(), c.automatic) << c.set;
        EXPECT_DOUBLE_EQ(s.GetTextHeight(), c.height) << c.set;
        EXPECT_DOUBLE_EQ(s.GetTextHeightForDialog(), c.dialog) << c.set;
    }
}

TEST(DxfSettings, SavedAndLoadedThroughTheProfile) {
    ScopedTestProfile profile;
    CDxfSettings settings;
    // Item 3 is PartTable, whose defaults are 0 and 4. Both new values differ from them, so the
    // loaded object cannot pass on its defaults alone.
    settings.GetItems()[3].output = 1;
    settings.GetItems()[3].layerNumber = 8;
    settings.SetUsePartNameAlias(true);
    // 2.5 typed in the dialog: fixed 2.5 now, stored as 2.
    settings.SetTextHeight(2.5);
    ASSERT_TRUE(settings.Save());
    ASSERT_TRUE(settings.SaveTextHeight(2.5));
    EXPECT_EQ(GetProfileString(QStringLiteral("DxfSettings"), QStringLiteral("DxfTable")),
              QStringLiteral("1 8"));

    CDxfSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetItemOutput(QStringLiteral("PartTable")), 1);
    EXPECT_EQ(loaded.GetItems()[3].layerNumber, 8);
    EXPECT_TRUE(loaded.GetUsePartNameAlias());
    EXPECT_FALSE(loaded.IsTextHeightAutomatic());
    EXPECT_DOUBLE_EQ(loaded.GetTextHeight(), 2.0);
}

TEST(DxfSettings, DamagedProfileValuesKeepTheDefaults) {
    ScopedTestProfile profile;
    // A single word is no pair, so ParseIntPair rejects it; two words such as "a b" would parse as
    // 0 and 0.
    WriteProfileString(QStringLiteral("DxfSettings"), QStringLiteral("DxfPartOD"), QStringLiteral("garbage"));
    WriteProfileInt(QStringLiteral("DxfSettings"), QStringLiteral("DxfTextHeight"), -7);
    CDxfSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetItemOutput(QStringLiteral("PartOD")), 1);
    EXPECT_EQ(loaded.GetItems()[1].layerNumber, 1);
    EXPECT_TRUE(loaded.IsTextHeightAutomatic());
}

TEST(DxfLayerTable, FixedNamesAndColours) {
    const std::vector<CLayer> layers = BuildDxfLayers();
    ASSERT_EQ(GetDxfLayerTableCount(), 6);
    ASSERT_EQ(layers.size(), 6u);
    const char* names[] = {"Stock", "PartOD", "PartID", "PartTable", "PartName", "PartDimension"};
    // These colours are separate from the items' default layer numbers: PartTable has colour 6 but
    // layer number 4.
    const int colours[] = {0, 1, 3, 6, 2, 2};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(layers[i].name, QString::fromLatin1(names[i]));
        EXPECT_EQ(layers[i].colour, colours[i]);
    }
    // Valid indexes run from 0 to 5; one past either end gives an empty name.
    EXPECT_TRUE(GetDxfLayerEntryName(6).isEmpty());
    EXPECT_TRUE(GetDxfLayerEntryName(-1).isEmpty());
}
