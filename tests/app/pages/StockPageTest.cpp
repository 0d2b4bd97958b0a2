/*
 * Drives the stock page through its grid, by typed cells, inventory records and CSV rows, and
 * checks what reaches the document. Rows stay in the grid until the sheet is asked to show another
 * page; Leave() makes that request, and the document's stocks are checked after it. When the page
 * refuses to be left, the document keeps the stocks it had. The fixture adds shortcuts for typing
 * a plate and building a record, while the document, the view and the recorded messages come from
 * JobViewTest.
 */
#include "PagesTestApp.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CStockPage.h"
#include "app/pages/PageCsvImport.h"
#include "foundation/grid/CSGridWnd.h"
#include "inventory/CsStockRec.h"
#include "support/CsvValueCases.h"
#include "support/gui/QuantityTyping.h"

#include <QPushButton>

namespace {
class StockPageTest : public JobViewTest {
protected:
    // Looked up through m_view on each call, so that no page or grid reference is held across a
    // MakeView().
    CStockPage& Page() { return m_view->GetSheet().StockPage(); }
    CSGridWnd& Grid() { return *Page().Grid(); }
    // Sizes go in as text, so the page's own reading of numbers is part of each test. Plate rows
    // count from 1, as row 0 holds the column captions.
    void Plate(int row, const char* name, const char* length, const char* width) {
        Type(Grid(), row, CStockPage::kName, QString::fromLatin1(name));
        Type(Grid(), row, CStockPage::kLength, QString::fromLatin1(length));
        Type(Grid(), row, CStockPage::kWidth, QString::fromLatin1(width));
    }
    // Asking for the settings page makes the stock page check and store its rows. False means that
    // it refused and is still the active page.
    bool Leave() { return m_view->GetSheet().SetActivePage(CSSheet::kSetting); }
    // The name ("S7" for id 7) differs from the id on purpose: the import test can then tell that
    // the name column is filled from the id.
    static CsStockRec Record(int id, const char* material, float thickness) {
        CsStockRec rec;
        rec.id = id;
        rec.name = QStringLiteral("S%1").arg(id);
        rec.length = 2000.0f;
        rec.width = 1000.0f;
        rec.quantity = 3;
        rec.material = QString::fromLatin1(material);
        rec.thickness = thickness;
        return rec;
    }
};
} // namespace

// The same typed margins 5, 6, 7, 8 go in for each mode. Mode 1 stores the left one on all four
// sides, mode 0 stores zeros and mode 4 stores each side as typed.
TEST_F(StockPageTest, MarginModesDecideStoredMargins) {
    struct Case {
        int mode;
        double expected[4];
    };
    const Case cases[] = {{1, {5, 5, 5, 5}}, {0, {0, 0, 0, 0}}, {4, {5, 6, 7, 8}}};
    for (const Case& c : cases) {
        m_doc.SetMarginMode(c.mode);
        // The previous pass ended on the settings page, so the stock page has to be shown again
        // before its cells are typed.
        ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
        Plate(1, "P1", "1000", "500");
        // Adding k to kLeftMargin relies on the margin columns standing side by side in the order
        // left, right, top, bottom, which is also the order of `expected`.
        for (int k = 0; k < 4; ++k)
            Type(Grid(), 1, CStockPage::kLeftMargin + k, QString::number(5 + k));
        ASSERT_TRUE(Leave());
        // The count is 1 on the second and third pass too: storing replaces the earlier stocks
        // instead of adding to them.
        ASSERT_EQ(m_doc.GetStockCount(), 1);
        const CStock& s = *m_doc.GetStockAt(0);
        EXPECT_DOUBLE_EQ(s.GetLeftMargin(), c.expected[0]) << c.mode;
        EXPECT_DOUBLE_EQ(s.GetRightMargin(), c.expected[1]) << c.mode;
        EXPECT_DOUBLE_EQ(s.GetTopMargin(), c.expected[2]) << c.mode;
        EXPECT_DOUBLE_EQ(s.GetBottomMargin(), c.expected[3]) << c.mode;
        EXPECT_DOUBLE_EQ(s.GetCostPerPlate(), -1.0) << "a typed row has no cost";
    }
}

TEST_F(StockPageTest, NamedRowOfZeroSizeIsStoredAndEmptyRowIsNot) {
    Plate(1, "P1", "0", "0");
    // Makes sure that there is a second row with nothing in it. That row is dropped, whereas the 0
    // x 0 row is kept because it has a name.
    Grid().SetRowCount(2);
    ASSERT_TRUE(Leave());
    ASSERT_EQ(m_doc.GetStockCount(), 1);
    EXPECT_EQ(m_doc.GetStockAt(0)->GetName(), "P1");
}

TEST_F(StockPageTest, MissingNameRefusesLeaving) {
    Plate(1, "P1", "1000", "500");
    // Row 2 has a length, so it does not count as empty and cannot be dropped without a word; the
    // page reports it once and stays active.
    Type(Grid(), 2, CStockPage::kLength, QStringLiteral("1000"));
    EXPECT_FALSE(Leave());
    EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kStocks);
    EXPECT_EQ(m_ui->messages.size(), 1u);
}

TEST_F(StockPageTest, InventoryImportSkipsIdsAlreadyInTable) {
    const std::vector<CsStockRec> picked = {Record(7, "steel", 10.0f)};
    Page().ImportStockRecords(picked);
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kName), "7");
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kLength), "2000");
    // Id 7 is already a row, so the second import adds nothing and names it in a single message.
    Page().ImportStockRecords(picked);
    EXPECT_EQ(Grid().GetRowCount(), 1);
    ASSERT_EQ(m_ui->messages.size(), 1u);
    EXPECT_EQ(m_ui->messages[0].text, "Stocks of following names already exist and are not added :\n7\n");
    // Picks are compared with the rows present before the import, not with each other, so both
    // records of id 8 are added: 1 + 2 = 3 rows.
    Page().ImportStockRecords({Record(8, "steel", 10.0f), Record(8, "steel", 10.0f)});
    EXPECT_EQ(Grid().GetRowCount(), 3);
    // Both picks of 8 are rows now; the table's own name check stops the leaving.
    EXPECT_FALSE(Leave());
    EXPECT_EQ(m_doc.GetStockCount(), 0);
}

TEST_F(StockPageTest, OtherMaterialSwitchesPerPlateMaterialOnce) {
    // Two of the three records differ from the job's material, yet one message covers the whole
    // import. The job then keeps a material for each stock and the material column comes into
    // view.
    Page().ImportStockRecords({Record(1, "steel", 10.0f), Record(2, "alu", 5.0f), Record(3, "cu", 2.0f)});
    EXPECT_EQ(m_ui->messages.size(), 1u);
    EXPECT_TRUE(m_doc.IsMaterialPerStock());
    EXPECT_FALSE(Grid().IsColHidden(CStockPage::kMaterial));
    EXPECT_EQ(Grid().GetValueRowCol(2, CStockPage::kMaterial), "alu");
    EXPECT_EQ(Grid().GetValueRowCol(3, CStockPage::kThk), "2");
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kMaterial), m_doc.GetDefaultMaterial());
}

TEST_F(StockPageTest, MarginDialogModeOneCopiesLeftMargin) {
    m_doc.SetMarginMode(4);
    MakeView();
    Plate(1, "P1", "1000", "500");
    Type(Grid(), 1, CStockPage::kLeftMargin, QStringLiteral("9"));
    // Going from mode 4 to mode 1 leaves one margin column, captioned "Margin", and copies the
    // left value 9 to the other sides, as the bottom cell shows.
    Page().ApplyMarginMode(1);
    EXPECT_EQ(m_doc.GetMarginMode(), 1);
    EXPECT_EQ(Grid().GetValueRowCol(0, CStockPage::kLeftMargin), "Margin");
    EXPECT_TRUE(Grid().IsColHidden(CStockPage::kTopMargin));
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kBottomMargin), "9");
}

TEST_F(StockPageTest, CsvRowsFillEmptyLastRowFirstWithLengthsInMillimetres) {
    const CCsvTemplate fields = Page().GetStockCsvTemplate();
    EXPECT_EQ(fields.names, (QStringList{"Stock", "Length", "Width", "Qty", "Remarks"}));
    // The blank row at the end of the grid takes S1, so two CSV rows give two grid rows, not
    // three. The name loses its outer blanks. The second row ends after the width; its quantity
    // stays empty rather than 0, and the page can still be left.
    Page().ImportCsvRows({{" S1 ", "3000", "1250.5", "20", "first"}, {"S2", "100", "50"}});
    ASSERT_EQ(Grid().GetRowCount(), 2);
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kName), "S1");
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kWidth), "1250.5");
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kRemarks), "first");
    EXPECT_EQ(Grid().GetValueRowCol(2, CStockPage::kQty), "");
    EXPECT_TRUE(Grid().GetModifiedFlag());
    ASSERT_TRUE(Leave());
    EXPECT_EQ(m_doc.GetStockCount(), 2);
}

TEST_F(StockPageTest, CsvImportStoresWhatReadsWhollyAndReportsTheRest) {
    // The case file carries its own expectations: `rows` lists the lines that must be stored, in
    // order, and `message` is the one report about the others. The lambda only lays out a line in
    // this page's column order.
    const CCsvCaseFile file = MakeCsvCaseFile(
        {QStringLiteral("Stock;Length;Width;Qty;Remarks"), QStringLiteral("Length"), QStringLiteral("Qty"),
         INT32_MAX, [](const QString& name, const QString& length, const QString& qty) {
             return QStringList{name, length, QStringLiteral("50"), qty, QStringLiteral("x")}.join(u';');
         }});
    // The button is found by its caption. If no button has that text, the pointer stays null and
    // the ASSERT ends the test before it is used.
    QPushButton* import = nullptr;
    for (QPushButton* b : Page().findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Import stock from CSV"))
            import = b;
    ASSERT_NE(import, nullptr);
    ASSERT_TRUE(ImportCsvFile(*import, file.bytes, "Stock_Csv", 5));
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{file.message});
    ASSERT_EQ(Grid().GetRowCount(), file.rows.size());
    ASSERT_TRUE(Leave());
    ASSERT_EQ(m_doc.GetStockCount(), file.rows.size());
    for (int i = 0; i < file.rows.size(); ++i) {
        SCOPED_TRACE(file.rows[i].name.toStdString());
        EXPECT_EQ(m_doc.GetStockAt(i)->GetName(), file.rows[i].name);
        EXPECT_DOUBLE_EQ(m_doc.GetStockAt(i)->GetLength(), file.rows[i].length.toDouble());
        EXPECT_DOUBLE_EQ(m_doc.GetStockAt(i)->GetWidth(), 50.0);
        EXPECT_EQ(m_doc.GetStockAt(i)->GetQuantity(), file.rows[i].quantity.toInt());
    }
}

TEST_F(StockPageTest, LocationAndCostSurviveShowingAndStoringAgain) {
    m_doc.AddStock(std::make_unique<CStock>(QStringLiteral("P1"), 1000, 500, 2, QStringLiteral("r"),
                                            QStringLiteral("Rack 4"), m_doc.GetDefaultThickness(),
                                            m_doc.GetDefaultMaterial(), QStringList(), 125.5, 0, 0, 0, 0, 3));
    MakeView();
    // Changing the quantity from 2 to 5 proves that the row was stored again, so the location,
    // priority and cost checked below have passed through the page and back.
    Type(Grid(), 1, CStockPage::kQty, QStringLiteral("5"));
    ASSERT_TRUE(Leave());
    ASSERT_EQ(m_doc.GetStockCount(), 1);
    EXPECT_EQ(m_doc.GetStockAt(0)->GetLocation(), "Rack 4");
    EXPECT_EQ(m_doc.GetStockAt(0)->GetQuantity(), 5);
    EXPECT_EQ(m_doc.GetStockAt(0)->GetPriority(), 3);
    EXPECT_EQ(m_doc.GetStockAt(0)->GetRemarks(), "r");
    EXPECT_DOUBLE_EQ(m_doc.GetStockAt(0)->GetCostPerPlate(), 125.5);
}

TEST_F(StockPageTest, TypedQuantitiesAreCheckedAsTheCsvImportChecksThem) {
    AddPlate(QStringLiteral("P1"), 2000, 1000, 4);
    MakeView();
    // Key presses go to the widget with the focus, and Qt gives the focus only within the active
    // window.
    QApplication::setActiveWindow(m_view.get());
    const QString last = ExpectTypedQuantitiesCheckedAsImported(
        Grid(), 1, CStockPage::kQty, INT32_MAX, QStringLiteral("Qty"), *m_ui,
        QStringLiteral("Available Stock cannot be less than Zero"));
    // 70000 lies above 65535, so it also shows that the count is not cut to 16 bits, which would
    // leave 4464.
    EXPECT_EQ(last, "70000");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(m_doc.GetStockAt(0)->GetQuantity(), 70000);

    // A count pasted in is held to the same rule when the page is left.
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    Type(Grid(), 1, CStockPage::kQty, QStringLiteral("BIG"));
    EXPECT_FALSE(Leave());
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{"Qty \"BIG\" is not a whole number from 0 to 2147483647"});
    // The refused text stays in the cell to be corrected, and the document keeps the last good
    // count.
    EXPECT_EQ(Grid().GetValueRowCol(1, CStockPage::kQty), "BIG");
    EXPECT_EQ(m_doc.GetStockAt(0)->GetQuantity(), 70000);
}
