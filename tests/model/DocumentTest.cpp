/*
 * Checks the job document through its public calls: lookup by name, deletion by kind, part
 * colours, the saved-file check and the result listeners. Tests that need entries fill their own
 * document with the builders of DocTestJob.h. A result comes either from AddLayoutOnEntry, which
 * puts one layout in by hand, or from a real Optimize run; both need a plate in the document
 * first.
 */
#include "DocTestJob.h"
#include "foundation/numeric/HlsColour.h"
#include "support/CFakeUiServices.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Packs red into the lowest byte, then green, then blue: r 1, g 2, b 3 gives 1 + 512 + 196608 =
// 197121.
std::uint32_t Hls(std::uint16_t h, std::uint16_t l, std::uint16_t s) {
    int r = 0, g = 0, b = 0;
    HlsToRgb(h, l, s, r, g, b);
    return static_cast<std::uint32_t>(r + 256 * g + 65536 * b);
}

QStringList Names(const CAnulexDoc& doc) {
    QStringList names;
    for (int i = 0; i < doc.GetRingCount(); ++i)
        names << doc.GetRingAt(i)->GetName();
    return names;
}

// A job with one layout that refers to entry 1 by index.
void AddLayoutOnEntry(CAnulexDoc& doc, int entry) {
    // The part refers to its entry by index and the layout to plate 0 by pointer, so both must be
    // in the document before this is called.
    CPatternRingArray parts;
    parts.push_back(std::make_unique<CPatternRing>(50, 50, entry));
    doc.GetJob().GetResult().AddLayout(
        std::make_unique<CLayout>(&doc.GetJob(), doc.GetStockAt(0), 1, std::move(parts), true));
    doc.RecalculateResults();
}

} // namespace

TEST(Document, FindsEntriesByExactName) {
    CAnulexDoc doc;
    doc.AddRing(Ring("A", 100, 50, 1));
    doc.AddRing(Disc("A", 80, 1));
    doc.AddStock(Plate("P1", 100, 100, 1));
    EXPECT_EQ(doc.FindRingByName("A"), 0);
    EXPECT_EQ(doc.FindRingByName("a"), -1);
    EXPECT_EQ(doc.FindStockByName("P1"), doc.GetStockAt(0));
    EXPECT_EQ(doc.FindStockByName("p1"), nullptr);
    EXPECT_EQ(doc.GetRingEntryCount(), 1);
    EXPECT_EQ(doc.GetDiscEntryCount(), 1);
}

TEST(Document, DeletingByKindKeepsTheOthersInOrderAndClearsTheResult) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 1));
    doc.AddRing(Disc("disc 1", 80, 1));
    doc.AddRing(Ring("ring 2", 100, 50, 1));
    doc.AddRing(Disc("disc 3", 60, 1));
    // Entry 2 is "disc 3". Once "ring 2" is deleted it moves to index 1 and index 2 no longer
    // exists, so a layout kept from before would point past the end.
    AddLayoutOnEntry(doc, 2);
    ASSERT_TRUE(doc.HasResults());

    doc.DeleteRingEntries();
    EXPECT_EQ(Names(doc), QStringList({"disc 1", "disc 3"}));
    EXPECT_FALSE(doc.HasResults()) << "layouts would point at stale entry indexes";
    EXPECT_EQ(doc.GetRingAt(1)->GetNestedQuantity(), 0);

    AddLayoutOnEntry(doc, 1);
    doc.DeleteRingEntries(); // nothing of kind 0 left: the result stands
    EXPECT_TRUE(doc.HasResults());
    doc.DeleteAllStocks();
    EXPECT_FALSE(doc.HasResults()) << "layouts would point at deleted plates";
    EXPECT_EQ(doc.GetStockCount(), 0);
}

TEST(Document, PartColoursFollowTheTwoHueTables) {
    EXPECT_EQ(CAnulexDoc::GetPartColor(0), Hls(23, 157, 200));
    EXPECT_EQ(CAnulexDoc::GetPartColor(15), Hls(208, 142, 238));
    // For index 14 this works out to Hls(105, 192, 226). The same formula gives the values
    // expected for index 0, but a hue of 128 for index 15, where 208 is expected: that one comes
    // from the other table.
    EXPECT_EQ(CAnulexDoc::GetPartColor(14),
              Hls((23 * 15) % 240, ((33 * 14 + 17) % 61) + 140, ((59 * 14) % 40) + 200));
}

TEST(Document, OutputNeedsASavedFile) {
    CScopedFakeUiServices ui;
    CAnulexDoc doc;
    EXPECT_EQ(doc.CheckSavedForOutput(), 0);
    QTemporaryDir dir;
    doc.SetPathName(dir.filePath("job.anj"));
    EXPECT_EQ(doc.CheckSavedForOutput(), 0) << "a path whose file is gone";
    ASSERT_TRUE(doc.Save(doc.GetPathName()).Ok());
    EXPECT_EQ(doc.CheckSavedForOutput(), 1);
    // Three checks leave two messages: one without a path, one with a path but no file on disk,
    // and none after the save.
    EXPECT_EQ(ui->MessageTexts(), QStringList({kSaveBeforeOutputText, kSaveBeforeOutputText}));
    EXPECT_EQ(doc.GetTitle(), "job.anj");
}

// The windows of a job hear of each finished change of its result once, and
// a listener that is gone hears nothing.
TEST(Document, ResultListenersHearEveryFinishedChangeOnce) {
    CAnulexDoc doc;
    doc.AddStock(Plate("P", 1000, 1000, 2));
    doc.AddRing(Disc("disc", 100, 3));
    int heard = 0;
    bool resultWhenHeard = false;
    const int id = doc.AddResultListener([&] {
        ++heard;
        resultWhenHeard = doc.HasResults();
    });
    ASSERT_GT(doc.Optimize(), 0);
    EXPECT_EQ(heard, 1) << "an optimisation tells once, when it is done";
    EXPECT_TRUE(resultWhenHeard);
    // The two calls together add one to the count, so a caller may change a layout and then
    // recalculate without the windows being told twice.
    doc.SetLayoutAccepted(0, false);
    doc.RecalculateResults();
    EXPECT_EQ(heard, 2);
    doc.SetInventoryUpdated(true);
    EXPECT_EQ(heard, 3);
    doc.SetInventoryUpdated(true); // no change
    EXPECT_EQ(heard, 3);
    doc.DeleteDiscEntries();
    EXPECT_EQ(heard, 4);
    // The listener runs after the result is cleared, so what it reads from the document is already
    // the new state.
    EXPECT_FALSE(resultWhenHeard);
    doc.RemoveResultListener(id);
    doc.ClearResults();
    EXPECT_EQ(heard, 4);
}
