/*
 * Fills the disc and ring tables through grid calls, key presses and CSV imports, then checks what
 * reaches the document. Leaving a part page is the central step: SetActivePage checks and stores
 * the table, or returns false, leaves a message in m_ui and keeps the page open. Tests therefore
 * switch to Stocks before they look at m_doc. Where a loop expects a refusal, it has to repair or
 * empty the table before the next case, since the refused page cannot be left otherwise.
 */
#include "PagesTestApp.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/PageCsvImport.h"
#include "foundation/grid/CSGridWnd.h"
#include "support/CsvValueCases.h"
#include "support/gui/PopupMenuDriver.h"
#include "support/gui/QuantityTyping.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <clocale>
#include <string>
#include <vector>

namespace {
class PartPageTest : public JobViewTest {
protected:
    // Leaves the page shown before, which stores or refuses that page's table first. The change is
    // checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    CSGridWnd& Open(int page) {
        EXPECT_TRUE(m_view->GetSheet().SetActivePage(page));
        // The cast to the base class gives both branches of the conditional one type.
        CPartPage* p = page == CSSheet::kDisc ? static_cast<CPartPage*>(&m_view->GetSheet().DiscPage())
                                              : &m_view->GetSheet().RingsPage();
        return *p->Grid();
    }
    // A null id leaves the inner diameter cell untouched, which is how discs are entered.
    void Row(CSGridWnd& grid, int row, const char* name, const char* od, const char* id = nullptr) {
        Type(grid, row, CPartPage::kName, QString::fromLatin1(name));
        Type(grid, row, CPartPage::kOd, QString::fromLatin1(od));
        if (id)
            Type(grid, row, CPartPage::kId, QString::fromLatin1(id));
    }
};
} // namespace

TEST_F(PartPageTest, EmptyRowStoresNothingAndDoesNotRefuse) {
    CSGridWnd& grid = Open(CSSheet::kDisc);
    // Nothing was typed, so the flag is set by hand to make the page treat its single empty row as
    // an edited table.
    grid.SetModifiedFlag(true);
    EXPECT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_doc.GetRingCount(), 0);
    EXPECT_TRUE(m_ui->messages.empty());
}

TEST_F(PartPageTest, DiscsAreStoredAfterRings) {
    CSGridWnd& rings = Open(CSSheet::kRings);
    Row(rings, 1, "R1", "200", "100");
    // Opening the disc page leaves the ring page and so stores R1 first. The discs follow when
    // their own page is left, which gives the order R1, D1, D2 checked below.
    CSGridWnd& discs = Open(CSSheet::kDisc);
    Row(discs, 1, "D1", "150");
    // A named row with an outer diameter of 0 is still stored, not dropped.
    Row(discs, 2, "D2", "0");
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    ASSERT_EQ(m_doc.GetRingCount(), 3);
    EXPECT_EQ(m_doc.GetRingAt(0)->GetName(), "R1");
    EXPECT_EQ(m_doc.GetRingAt(0)->GetKind(), EPartKind::Ring);
    EXPECT_EQ(m_doc.GetRingAt(1)->GetName(), "D1");
    EXPECT_EQ(m_doc.GetRingAt(1)->GetKind(), EPartKind::Disc);
    EXPECT_DOUBLE_EQ(m_doc.GetRingAt(2)->GetOuterDiameter(), 0.0);
    // Without per-plate material every entry takes the job's defaults.
    EXPECT_EQ(m_doc.GetRingAt(1)->GetMaterial(), m_doc.GetDefaultMaterial());
}

TEST_F(PartPageTest, RingsWithOuterNotAboveInnerAreRefused) {
    struct Case {
        const char* od;
        const char* id;
        bool refused;
    };
    // An outer diameter of 100.000001 over an inner one of 100 must be refused although it is
    // larger, so the comparison needs a small tolerance. 101 is clearly above and passes, and so
    // does a row with both sizes at 0.
    const Case cases[] = {
        {"100", "100", true}, {"100.000001", "100", true}, {"0", "0", false}, {"101", "100", false}};
    for (const Case& c : cases) {
        // Messages pile up over the cases, and the check below expects this case's alone.
        m_ui->messages.clear();
        CSGridWnd& grid = Open(CSSheet::kRings);
        Row(grid, 1, "R1", c.od, c.id);
        const bool left = m_view->GetSheet().SetActivePage(CSSheet::kStocks);
        EXPECT_EQ(left, !c.refused) << c.od << " " << c.id;
        if (c.refused) {
            EXPECT_EQ(m_ui->MessageTexts(),
                      QStringList{"Outer Diameters in row \"1\" may be less or equal to Inner Diameter."});
            // A refusal leaves the user on the page with the typed text still in the cell, ready
            // to be corrected.
            EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kRings);
            EXPECT_EQ(grid.GetValueRowCol(1, CPartPage::kOd), QString::fromLatin1(c.od));
            // Replaces the refused sizes with valid ones, since the page could not be left for the
            // next case otherwise.
            Row(grid, 1, "R1", "300", "100");
            ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        }
    }
}

TEST_F(PartPageTest, NameOfOtherKindIsRefusedIgnoringCase) {
    CSGridWnd& rings = Open(CSSheet::kRings);
    Row(rings, 1, "Part", "200", "100");
    // Leaving the ring page stores "Part", so the disc typed next clashes with an entry already in
    // the document and not with another row of its own table.
    CSGridWnd& discs = Open(CSSheet::kDisc);
    Row(discs, 1, "PART", "150");
    EXPECT_FALSE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    ASSERT_EQ(m_ui->messages.size(), 1u);
    EXPECT_EQ(m_ui->messages[0].text,
              "Duplicate ring name [PART]. Either a Disc or a Ring of the same name exists. "
              "Please enter a unique name.");
    // The refused table must leave no disc behind in the document.
    EXPECT_EQ(m_doc.GetDiscEntryCount(), 0);
}

// A name clashes exactly when it equals the other kind's name in a case-blind
// comparison: letter by letter, never "ss" for "ß", never trimmed.
TEST_F(PartPageTest, NameOfOtherKindClashesExactlyWhenEqualIgnoringCase) {
    struct Case {
        // Name of the disc that is already in the document.
        const char16_t* entry;
        // Name entered for a ring.
        const char16_t* typed;
        bool refused;
    };
    const Case cases[] = {
        {u"Part", u"pART", true},
        {u"\u00C4rger", u"\u00E4RGER", true},                 // Ärger
        {u"\u03A3\u0391\u03A3", u"\u03C3\u03B1\u03C2", true}, // ΣΑΣ and σας, its final sigma
        {u"\u01C4", u"\u01C6", true},                         // DŽ and dž
        {u"K1", u"\u212A1", true},                            // the Kelvin sign
        {u"\U00010400", u"\U00010428", true},                 // Deseret, beyond 16 bits
        {u"Stra\u00DFe", u"STRASSE", false},                  // ß is no "ss"
        {u"I", u"\u0131", false},                             // the dotless i
        {u"Part", u"Part ", false},
        {u"Part", u"Par", false},
    };
    for (const Case& c : cases) {
        const QString entry = QString::fromUtf16(c.entry);
        const QString typed = QString::fromUtf16(c.typed);
        // Holds the table of cases against Qt's own case-blind comparison first, so that a wrong
        // expectation stops the test here and is not blamed on the page.
        ASSERT_EQ(entry.compare(typed, Qt::CaseInsensitive) == 0, c.refused) << typed.toStdString();
        // Takes out what the case before stored, so the only name to clash with is the disc added
        // next.
        m_doc.DeleteDiscEntries();
        m_doc.DeleteRingEntries();
        m_doc.AddRing(std::make_unique<CRing>(entry, 150.0, 0.0, 1, QStringLiteral("steel"), 10.0, QString(),
                                              QStringList(), 0.0, EPartKind::Disc, 0));
        m_ui->messages.clear();
        CSGridWnd& rings = Open(CSSheet::kRings);
        Type(rings, 1, CPartPage::kName, typed);
        Type(rings, 1, CPartPage::kOd, QStringLiteral("200"));
        Type(rings, 1, CPartPage::kId, QStringLiteral("100"));
        EXPECT_EQ(m_view->GetSheet().SetActivePage(CSSheet::kStocks), !c.refused) << typed.toStdString();
        EXPECT_EQ(m_ui->messages.size(), c.refused ? 1u : 0u) << typed.toStdString();
        if (c.refused) {
            EXPECT_EQ(m_ui->messages[0].text,
                      QStringLiteral("Duplicate ring name [%1]. Either a Disc or a Ring "
                                     "of the same name exists. Please enter a unique name.")
                          .arg(typed));
        }
        // Empties the row and clears the flag so that a refused name no longer holds the page.
        // Without this, the change to Stocks below would be refused again after each clashing
        // case.
        rings.SetRowCount(1);
        rings.SetValueRange(CGridRange::Cell(1, CPartPage::kName), QString());
        rings.SetValueRange(CGridRange::Cell(1, CPartPage::kOd), QString());
        rings.SetValueRange(CGridRange::Cell(1, CPartPage::kId), QString());
        rings.SetModifiedFlag(false);
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    }
}

// Rows are checked in order, each for its sizes and then its name: the first
// row with a fault is the one reported.
TEST_F(PartPageTest, FirstFaultyRowInOrderIsReported) {
    struct Case {
        std::vector<std::array<const char*, 3>> rows; // name, OD, ID
        QString message;
    };
    const QString sizes =
        QStringLiteral("Outer Diameters in row \"%1\" may be less or equal to Inner Diameter.");
    const QString clash = QStringLiteral("Duplicate ring name [%1]. Either a Disc or a Ring of the same name "
                                         "exists. Please enter a unique name.");
    // In the first case "d2" in row 2 comes before "D1" in row 3. In the second the clash in row 1
    // comes before the bad sizes in row 2, and in the third it is the other way round. In the
    // last, "D1" in row 2 clashes too, but without sizes it is passed over, and "d2" in row 4 is
    // reported.
    const Case cases[] = {
        {{{"R1", "200", "100"}, {"d2", "200", "100"}, {"D1", "200", "100"}}, clash.arg("d2")},
        {{{"d1", "200", "100"}, {"R2", "100", "200"}}, clash.arg("d1")},
        {{{"R1", "100", "200"}, {"D2", "200", "100"}}, sizes.arg(1)},
        // Rows without sizes are not checked.
        {{{"r1", "0", "0"}, {"D1", "0", "0"}, {"R3", "200", "50"}, {"d2", "200", "50"}}, clash.arg("d2")},
    };
    // These discs go straight into the document and are the names the ring rows clash with.
    for (const char* name : {"D1", "D2"})
        m_doc.AddRing(std::make_unique<CRing>(QString::fromLatin1(name), 150.0, 0.0, 1,
                                              QStringLiteral("steel"), 10.0, QString(), QStringList(), 0.0,
                                              EPartKind::Disc, 0));
    for (const Case& c : cases) {
        m_ui->messages.clear();
        CSGridWnd& rings = Open(CSSheet::kRings);
        rings.SetRowCount(static_cast<int>(c.rows.size()));
        for (std::size_t k = 0; k < c.rows.size(); ++k)
            Row(rings, static_cast<int>(k) + 1, c.rows[k][0], c.rows[k][1], c.rows[k][2]);
        EXPECT_FALSE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        EXPECT_EQ(m_ui->MessageTexts(), QStringList{c.message});
        // Cuts the table down to one valid row so that the page can be left. That stores R1, which
        // is deleted again below, and the next case meets nothing but the two discs.
        rings.SetRowCount(1);
        Row(rings, 1, "R1", "200", "100");
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        m_doc.DeleteRingEntries();
    }
}

TEST_F(PartPageTest, DuplicateNamesInTableAreRefused) {
    CSGridWnd& discs = Open(CSSheet::kDisc);
    Row(discs, 1, "D1", "150");
    // The diameters differ, so the equal name alone is the reason for the refusal.
    Row(discs, 2, "D1", "120");
    EXPECT_FALSE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_ui->messages.size(), 1u);
}

TEST_F(PartPageTest, AutoNamePatternNamesEveryRow) {
    CSGridWnd& discs = Open(CSSheet::kDisc);
    Row(discs, 1, "a", "1524");
    Row(discs, 2, "b", "100");
    // $0 is replaced by the row number, so the rows become S1 and S2.
    m_view->GetSheet().DiscPage().ApplyNamePattern(QStringLiteral("S$0"));
    EXPECT_EQ(discs.GetValueRowCol(1, CPartPage::kName), "S1");
    EXPECT_EQ(discs.GetValueRowCol(2, CPartPage::kName), "S2");
    // $OD is replaced by the outer diameter and $N by the name the row had until now. Row 1, named
    // S1 and 1524 across, therefore starts with "1_1524" and ends with "_S1". The two ends are
    // checked separately, which leaves open how decimals of the diameter are written.
    m_view->GetSheet().DiscPage().ApplyNamePattern(QStringLiteral("$0_$OD_$N"));
    EXPECT_TRUE(discs.GetValueRowCol(1, CPartPage::kName).startsWith("1_1524"))
        << discs.GetValueRowCol(1, 1).toStdString();
    EXPECT_TRUE(discs.GetValueRowCol(1, CPartPage::kName).endsWith("_S1"));
}

TEST_F(PartPageTest, AppendedRingRowCopiesRowAbove) {
    CSGridWnd& rings = Open(CSSheet::kRings);
    Row(rings, 1, "R1", "200", "100");
    Type(rings, 1, CPartPage::kQty, QStringLiteral("7"));
    Type(rings, 1, CPartPage::kMaterial, QStringLiteral("alu"));
    // The append is carried out by hand: the row is added, its cell is made current, and the
    // RowAppended notice comes last, when the row to be filled exists.
    rings.SetRowCount(2);
    rings.SetCurrentCell(2, 1);
    rings.Notify(EGridNotify::RowAppended);
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kQty), "7");
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kMaterial), "alu");
}

TEST_F(PartPageTest, RowTooLargeForEveryPlateIsRed) {
    // On a plate of 500 by 300 the disc of 400 exceeds the shorter side, while the disc of 100
    // fits.
    AddPlate(QStringLiteral("P1"), 500, 300, 1);
    m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("Big"), 400.0, 0.0, 1, m_doc.GetDefaultMaterial(),
                                          m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                          EPartKind::Disc, 0));
    m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("Small"), 100.0, 0.0, 1, m_doc.GetDefaultMaterial(),
                                          m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                          EPartKind::Disc, 0));
    // The view from SetUp was made before these entries existed, so a new one is built over the
    // filled document.
    MakeView();
    CSGridWnd& discs = Open(CSSheet::kDisc);
    // The fallback in value_or is chosen to miss the expected colour: 0 is not red here, and 1 is
    // not black on the next line. A cell without a colour of its own thus fails both checks.
    EXPECT_EQ(discs.GetStyleRowCol(1, CPartPage::kOd).textColour.value_or(0), GridRgb(255, 0, 0));
    EXPECT_EQ(discs.GetStyleRowCol(2, CPartPage::kOd).textColour.value_or(1), GridRgb(0, 0, 0));
    // Colouring rows must not count as an edit, or merely looking at the page would mark its table
    // as changed.
    EXPECT_FALSE(discs.GetModifiedFlag());
}

TEST_F(PartPageTest, CombineMergesEqualDiscs) {
    // The two discs differ in name only, and that must not keep them from being merged.
    for (const char* name : {"A", "B"})
        m_doc.AddRing(std::make_unique<CRing>(QString::fromLatin1(name), 100.0, 0.0, 2,
                                              m_doc.GetDefaultMaterial(), m_doc.GetDefaultThickness(),
                                              QString(), QStringList(), 0.0, EPartKind::Disc, 0));
    MakeView();
    CSGridWnd& discs = Open(CSSheet::kDisc);
    // Queued beforehand, because the question is put and answered while OnCombine is still
    // running.
    m_ui->messageAnswers.push_back(MsgAnswer::Yes);
    m_view->GetSheet().DiscPage().OnCombine();
    EXPECT_EQ(m_doc.GetDiscEntryCount(), 1);
    EXPECT_EQ(discs.GetRowCount(), 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(PartPageTest, CsvTemplatesFollowPageAndMaterialSwitch) {
    Open(CSSheet::kRings);
    EXPECT_EQ(m_view->GetSheet().RingsPage().GetPartCsvTemplate().names,
              (QStringList{"Ring", "OD", "ID", "Qty", "Remarks"}));
    // With material kept per plate, the template gains the Material and Thk columns. The disc
    // template has no ID column in either case.
    m_doc.SetMaterialPerStock(true);
    const CCsvTemplate disc = m_view->GetSheet().DiscPage().GetPartCsvTemplate();
    EXPECT_EQ(disc.names, (QStringList{"Ring", "OD", "Qty", "Material", "Thk", "Remarks"}));
    EXPECT_EQ(disc.samples.last(), "Disc1");
}

TEST_F(PartPageTest, CsvRowsAppendAfterUsedRows) {
    CSGridWnd& rings = Open(CSSheet::kRings);
    Row(rings, 1, "R1", "200", "100");
    // The values follow the order of the ring template: name, outer diameter, inner diameter,
    // quantity, remarks. Row 1 is in use, so they land in row 2.
    m_view->GetSheet().RingsPage().ImportCsvRows({{"R2", "300.25", "120", "4", "imported"}});
    ASSERT_EQ(rings.GetRowCount(), 2);
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kOd), "300.25");
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kId), "120");
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kRemarks), "imported");
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_doc.GetRingEntryCount(), 2);
}

TEST_F(PartPageTest, CsvImportStoresWhatReadsWhollyAndReportsTheRest) {
    CSGridWnd& discs = Open(CSSheet::kDisc);
    // The helper takes the header, two column names, the largest quantity and a function that
    // writes one line. What comes back holds the file's bytes, the rows expected to be stored and
    // the message expected for the others.
    const CCsvCaseFile file =
        MakeCsvCaseFile({QStringLiteral("Ring;OD;Qty;Remarks"), QStringLiteral("OD"), QStringLiteral("Qty"),
                         INT32_MAX, [](const QString& name, const QString& od, const QString& qty) {
                             return QStringList{name, od, qty, QStringLiteral("x")}.join(u';');
                         }});
    ASSERT_TRUE(ImportCsvFile(*m_view->GetSheet().DiscPage().ImportButton(), file.bytes, "Disc_Csv", 4));
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{file.message});
    // Equal counts show that the import also fills the empty first row instead of leaving it blank
    // above the data.
    ASSERT_EQ(discs.GetRowCount(), file.rows.size());
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    ASSERT_EQ(m_doc.GetRingCount(), file.rows.size());
    // Stored entries are compared by position, so the import must keep the order of the lines.
    for (int i = 0; i < file.rows.size(); ++i) {
        SCOPED_TRACE(file.rows[i].name.toStdString());
        EXPECT_EQ(m_doc.GetRingAt(i)->GetName(), file.rows[i].name);
        EXPECT_DOUBLE_EQ(m_doc.GetRingAt(i)->GetOuterDiameter(), file.rows[i].length.toDouble());
        EXPECT_EQ(m_doc.GetRingAt(i)->GetQuantity(), file.rows[i].quantity.toInt());
        EXPECT_EQ(m_doc.GetRingAt(i)->GetRemarks(), "x");
    }
}

TEST_F(PartPageTest, CsvImportOfALongFileTakesEveryLine) {
    constexpr int kLines = 200000;
    QByteArray bytes = "Ring;OD;Qty;Remarks\n";
    // The values are computed from the line number, so the last line can be worked out: 200000 %
    // 900 is 200, which gives a diameter of 300.5, 200000 % 50 gives a quantity of 0, and 200000 /
    // 1000 gives "batch 200".
    for (int i = 1; i <= kLines; ++i)
        bytes += "D" + QByteArray::number(i) + ";" + QByteArray::number(100 + i % 900) + ".5;" +
                 QByteArray::number(i % 50) + ";batch " + QByteArray::number(i / 1000) + "\n";
    CSGridWnd& discs = Open(CSSheet::kDisc);
    ASSERT_TRUE(ImportCsvFile(*m_view->GetSheet().DiscPage().ImportButton(), bytes, "Disc_Csv", 4));
    // Comparing with an empty list, not just testing for emptiness, prints the messages if there
    // are some.
    EXPECT_EQ(m_ui->MessageTexts(), QStringList());
    ASSERT_EQ(discs.GetRowCount(), kLines);
    EXPECT_EQ(discs.GetValueRowCol(kLines, CPartPage::kName), "D200000");
    EXPECT_EQ(discs.GetValueRowCol(kLines, CPartPage::kOd), "300.5");
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    ASSERT_EQ(m_doc.GetRingCount(), kLines);
    EXPECT_EQ(m_doc.GetRingAt(kLines - 1)->GetQuantity(), 0);
    EXPECT_EQ(m_doc.GetRingAt(kLines - 1)->GetRemarks(), "batch 200");
}

TEST_F(PartPageTest, PerPlateMaterialMarksRowsWithoutMatchingPlateGroup) {
    m_doc.SetMaterialPerStock(true);
    // The only plate is steel with a thickness of 10. Both discs have that thickness, so the alu
    // disc misses a plate by its material alone.
    m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("P1"), 1000, 1000, 1, QString(), QString(), 10.0,
                                            QStringLiteral("steel"), QStringList(), -1.0, 0, 0, 0, 0, 0));
    for (const char* material : {"steel", "alu"})
        m_doc.AddRing(std::make_unique<CRing>(QString::fromLatin1(material), 100.0, 0.0, 1,
                                              QString::fromLatin1(material), 10.0, QString(), QStringList(),
                                              0.0, EPartKind::Disc, 0));
    MakeView();
    CSGridWnd& discs = Open(CSSheet::kDisc);
    EXPECT_FALSE(discs.IsColHidden(CPartPage::kMaterial));
    EXPECT_EQ(discs.GetStyleRowCol(1, CPartPage::kMaterial).textColour.value_or(1), GridRgb(0, 0, 0));
    EXPECT_EQ(discs.GetStyleRowCol(2, CPartPage::kMaterial).textColour.value_or(0), GridRgb(255, 0, 0));
}

TEST_F(PartPageTest, TabInLastCellOfRingsAppendsRowStartingLikeRowAbove) {
    CSGridWnd& rings = Open(CSSheet::kRings);
    Row(rings, 1, "R1", "200", "100");
    Type(rings, 1, CPartPage::kQty, QStringLiteral("7"));
    rings.SetModifiedFlag(false);
    // Keyboard focus works only within the active window, so this has to come before setFocus and
    // the key press.
    QApplication::setActiveWindow(m_view.get());
    rings.setFocus();
    ASSERT_TRUE(rings.SetCurrentCell(1, rings.LastVisibleCol()));
    QTest::keyClick(&rings, Qt::Key_Tab);
    ASSERT_EQ(rings.GetRowCount(), 2);
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kQty), "7");
    // The quantity is taken over but the name is not, since two rows of the same name would be
    // refused on leaving the page.
    EXPECT_EQ(rings.GetValueRowCol(2, CPartPage::kName), "");
}

TEST_F(PartPageTest, StoredNumbersReadAndWriteWithPointUnderCommaLocale) {
    // Copied into a string because a later setlocale call may overwrite the storage behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale leaves the locale as it was, so there is nothing to restore before
    // skipping.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE locale";
    CSGridWnd& discs = Open(CSSheet::kDisc);
    // Under this locale the decimal sign is a comma, and a reader that followed it would stop at
    // the point and store 152.
    Row(discs, 1, "D1", "152.5");
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    ASSERT_EQ(m_doc.GetRingCount(), 1);
    EXPECT_DOUBLE_EQ(m_doc.GetRingAt(0)->GetOuterDiameter(), 152.5);
    Open(CSSheet::kDisc);
    EXPECT_EQ(discs.GetValueRowCol(1, CPartPage::kOd), "152.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

namespace {
// Types into a cell through its editor, as a user would.
void TypeInto(CSGridWnd& grid, int row, int col, const char* text) {
    // Unlike Type, which writes the cell directly and sets the modified flag itself, this passes
    // the text through the open editor, so the checks made on typing apply.
    ASSERT_TRUE(grid.SetCurrentCell(row, col));
    grid.setFocus();
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromLatin1(text));
    // Commits the editor's text to the cell; false means the cell did not accept it.
    ASSERT_TRUE(grid.StoreCurrentCell());
}

// Returns row and column as one pair, so that a single comparison checks both and a failure prints
// both.
std::pair<int, int> Current(const CSGridWnd& grid) {
    int row = 0, col = 0;
    grid.GetCurrentCell(row, col);
    return {row, col};
}

// Adds what the tests of appended, deleted and unchecked rows have in common: rings put straight
// into the document, a row appended with the Tab key, and the way off the page.
class PartPageAppendTest : public PartPageTest {
protected:
    // Outer 200 and inner 100 pass the size check, so name and quantity are all that a test needs
    // to vary.
    void AddRing(const char* name, int quantity) {
        m_doc.AddRing(std::make_unique<CRing>(QString::fromLatin1(name), 200.0, 100.0, quantity,
                                              m_doc.GetDefaultMaterial(), m_doc.GetDefaultThickness(),
                                              QString(), QStringList(), 0.0, EPartKind::Ring, 0));
    }
    // Tab moves on from the last visible cell of the last row, and with no cell left to go to, the
    // table gains a row.
    void TabInLastCell(CSGridWnd& grid) {
        QApplication::setActiveWindow(m_view.get());
        grid.setFocus();
        ASSERT_TRUE(grid.SetCurrentCell(grid.GetRowCount(), grid.LastVisibleCol()));
        QTest::keyClick(&grid, Qt::Key_Tab);
    }
    // False means that the table was refused and the part page is still open.
    bool LeaveForStocks() { return m_view->GetSheet().SetActivePage(CSSheet::kStocks); }
};
} // namespace

TEST_F(PartPageAppendTest, AnUntouchedRowTabAppendedIsDroppedWhenThePageIsLeft) {
    AddRing("R1", 4);
    AddRing("R2", 7);
    // Clears whatever mark adding the rings left, so that IsModified below speaks of the append
    // alone.
    m_doc.SetModifiedFlag(false);
    CSGridWnd& rings = Open(CSSheet::kRings);
    TabInLastCell(rings);
    ASSERT_EQ(rings.GetRowCount(), 3);
    EXPECT_EQ(rings.GetValueRowCol(3, CPartPage::kQty), "7"); // the row shows a quantity
    EXPECT_TRUE(LeaveForStocks());
    EXPECT_TRUE(m_ui->messages.empty()) << m_ui->MessageTexts().join("|").toStdString();
    EXPECT_EQ(m_doc.GetRingCount(), 2);
    EXPECT_FALSE(m_doc.IsModified()); // nothing but the append happened
    // Opening the page again shows that the dropped row is gone from the table as well as from the
    // document.
    Open(CSSheet::kRings);
    EXPECT_EQ(rings.GetRowCount(), 2);
}

TEST_F(PartPageAppendTest, AnAppendedRowTheUserFilledInIsStored) {
    AddRing("R1", 4);
    CSGridWnd& rings = Open(CSSheet::kRings);
    TabInLastCell(rings);
    // Typing the name is what makes this row count as filled in. Its quantity stays the 4 copied
    // from R1, which is what the document must hold afterwards.
    TypeInto(rings, 2, CPartPage::kName, "R2");
    TabInLastCell(rings); // a third row, left alone
    ASSERT_EQ(rings.GetRowCount(), 3);
    EXPECT_TRUE(LeaveForStocks());
    EXPECT_TRUE(m_ui->messages.empty()) << m_ui->MessageTexts().join("|").toStdString();
    ASSERT_EQ(m_doc.GetRingCount(), 2);
    EXPECT_EQ(m_doc.GetRingAt(1)->GetName(), "R2");
    EXPECT_EQ(m_doc.GetRingAt(1)->GetQuantity(), 4u);
}

TEST_F(PartPageAppendTest, AnEmptyPartTableGetsRowsThroughThePopupAndTab) {
    for (int page : {CSSheet::kDisc, CSSheet::kRings}) {
        CSGridWnd& grid = Open(page);
        ASSERT_EQ(grid.GetRowCount(), 1); // the one empty row of an empty table
        TypeInto(grid, 1, CPartPage::kName, page == CSSheet::kDisc ? "D1" : "R1");
        TypeInto(grid, 1, CPartPage::kOd, "300");
        // A point 10 px above the lower edge of the viewport, in the free area under the single
        // row, so the popup is asked for where no cell lies.
        const QPoint below(40, grid.viewport()->height() - 10);
        EXPECT_EQ(ChoosePopupItem(grid.viewport(), below, "Append Row"), "Append Row");
        ASSERT_EQ(grid.GetRowCount(), 2);
        // The new row becomes current at its first column, ready for typing.
        EXPECT_EQ(Current(grid), std::make_pair(2, 1));
        TabInLastCell(grid);
        ASSERT_EQ(grid.GetRowCount(), 3);
        EXPECT_TRUE(LeaveForStocks()) << m_ui->MessageTexts().join("|").toStdString();
    }
    // Each page was left with an untouched third row or second append that is not stored, so one
    // part per page remains. The disc page was visited first, hence D1 before R1.
    ASSERT_EQ(m_doc.GetRingCount(), 2);
    EXPECT_EQ(m_doc.GetRingAt(0)->GetName(), "D1");
    EXPECT_EQ(m_doc.GetRingAt(1)->GetName(), "R1");
}

namespace {
QStringList Names(const CSGridWnd& grid) {
    QStringList names;
    // Grid rows count from 1, so the loop includes the row count itself.
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        names << grid.GetValueRowCol(r, CPartPage::kName);
    return names;
}
} // namespace

// Rows picked by their headings and deleted with the Delete key come back
// with Ctrl+Z, all of them as well as some; every row deleted leaves one
// cleared row until then.
TEST_F(PartPageAppendTest, UndoBringsDeletedRowsBackAlsoWhenEveryRowWent) {
    const struct {
        const char* name;
        // First and last row of the selection, both included.
        int first, last;
        // Names the table must show after the deletion; a single empty one stands for the cleared
        // row.
        QStringList afterDelete;
    } cases[] = {
        {"two of three", 1, 2, {"R3"}},
        {"every row", 1, 3, {""}},
    };
    for (const auto& c : cases) {
        // Starts each case from the same three rings, whatever the case before left in the
        // document.
        m_doc.DeleteRingEntries();
        for (const char* name : {"R1", "R2", "R3"})
            AddRing(name, 2);
        ASSERT_TRUE(LeaveForStocks());
        CSGridWnd& grid = Open(CSSheet::kRings);
        ASSERT_EQ(Names(grid), QStringList({"R1", "R2", "R3"})) << c.name;
        QApplication::setActiveWindow(m_view.get());
        grid.setFocus();
        grid.SelectRange(CGridRange::Cells(c.first, 1, c.last, grid.GetColCount()));
        QTest::keyClick(&grid, Qt::Key_Delete);
        EXPECT_EQ(Names(grid), c.afterDelete) << c.name;
        QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Names(grid), QStringList({"R1", "R2", "R3"})) << c.name;
        // Undo has to restore the whole row, so a cell other than the name is checked too.
        EXPECT_EQ(grid.GetValueRowCol(2, CPartPage::kQty), "2") << c.name;
        // Redone, the rows go again as they went.
        QTest::keyClick(&grid, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Names(grid), c.afterDelete) << c.name;
        // The redo took the rows away again. This second undo brings them back before the page is
        // left, so that the document ends with three rings.
        QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(LeaveForStocks()) << c.name;
        EXPECT_EQ(m_doc.GetRingCount(), 3) << c.name;
    }
    EXPECT_TRUE(m_ui->messages.empty()) << m_ui->MessageTexts().join("|").toStdString();
}

TEST_F(PartPageAppendTest, TypedQuantitiesAreCheckedAsTheCsvImportChecksThem) {
    m_doc.AddRing(std::make_unique<CRing>("D1", 80.0, 0.0, 1, m_doc.GetDefaultMaterial(),
                                          m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                          EPartKind::Disc, 0));
    AddRing("R1", 4);
    for (int page : {CSSheet::kDisc, CSSheet::kRings}) {
        SCOPED_TRACE(page);
        CSGridWnd& grid = Open(page);
        QApplication::setActiveWindow(m_view.get());
        // The last quantity typed is 70000, which exceeds the 65535 that 16 bits can hold, so
        // storing it unchanged also shows that large counts are not cut off.
        const QString last = ExpectTypedQuantitiesCheckedAsImported(
            grid, 1, CPartPage::kQty, INT32_MAX, QStringLiteral("Qty"), *m_ui,
            QStringLiteral("Quantity of part cannot be less than zero"));
        EXPECT_EQ(last, "70000");
        ASSERT_TRUE(LeaveForStocks());
        // Looked up by name, so the check does not depend on the order of the entries. A negative
        // index means that the part is not there and must stop the test before GetRingAt.
        const int entry = m_doc.FindRingByName(page == CSSheet::kDisc ? "D1" : "R1");
        ASSERT_GE(entry, 0);
        EXPECT_EQ(m_doc.GetRingAt(entry)->GetQuantity(), 70000);
    }
}

// A paste, a fill or an expression puts text into a cell without the typing
// check: leaving the page holds such a count to the same rule.
TEST_F(PartPageAppendTest, AQuantityThatReachedTheTableUntypedIsRefusedOnLeaving) {
    AddRing("R1", 4);
    AddRing("R2", 4);
    CSGridWnd& grid = Open(CSSheet::kRings);
    // Written with an exponent, but its value is the whole number 100, so it must pass and be
    // stored as 100.
    Type(grid, 1, CPartPage::kQty, "1e2");
    // The message quotes this text without its blanks, while the cell keeps it exactly as it was
    // entered.
    Type(grid, 2, CPartPage::kQty, " 2.5 ");
    EXPECT_FALSE(LeaveForStocks());
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{"Qty \"2.5\" is not a whole number from 0 to 2147483647"});
    // The cell at fault becomes the current one, so the user lands on what needs correcting.
    EXPECT_EQ(Current(grid), std::make_pair(2, static_cast<int>(CPartPage::kQty)));
    EXPECT_EQ(grid.GetValueRowCol(2, CPartPage::kQty), " 2.5 ");
    // The document keeps the old quantity of 4 as long as the page refuses to be left.
    EXPECT_EQ(m_doc.GetRingAt(1)->GetQuantity(), 4);
    // An empty quantity is no error: it is stored as 0.
    Type(grid, 2, CPartPage::kQty, "");
    ASSERT_TRUE(LeaveForStocks());
    EXPECT_EQ(m_doc.GetRingAt(0)->GetQuantity(), 100);
    EXPECT_EQ(m_doc.GetRingAt(1)->GetQuantity(), 0);
}
