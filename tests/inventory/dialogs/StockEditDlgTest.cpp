/*
 * Drives the stock table dialog in its two modes, managing the records and picking plates for a
 * job, and checks both the grid and the CsStockDb behind it. Grid row n shows record n - 1, since
 * row 0 holds the titles. Edits stay in the grid until OK reads them back, while appended ids,
 * group selections and CSV imports reach the database at once. Message boxes and file choices are
 * answered by the fake UI services, whose answers have to be queued before the click that needs
 * them. A second fixture repeats the first steps on an empty inventory.
 */
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/Profile.h"
#include "inventory/CsDefInventory.h"
#include "inventory/CsStockDb.h"
#include "inventory/dialogs/CStockEditDlg.h"
#include "inventory/dialogs/StockDateText.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "support/CFakeUiServices.h"
#include "support/CsvValueCases.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"
#include "support/dialogs/DialogTestApp.h"
#include "support/gui/PopupMenuDriver.h"
#include "support/gui/QuantityTyping.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using C = CStockEditDlg;

// Builds a record with distinct values in its fields, so a column read back into the wrong field
// shows up. The id is part of the name, remarks and first text: Plate(3, ...) gives "P3", "rem 3"
// and "grade 3".
CsStockRec Plate(int id, const char* material, float thickness, std::uint16_t quantity = 5) {
    CsStockRec s;
    s.id = id;
    s.name = QStringLiteral("P%1").arg(id);
    s.material = QString::fromLatin1(material);
    s.thickness = thickness;
    s.length = 2500.f;
    s.width = 1250.5f;
    s.quantity = quantity;
    s.costPerSheet = 99.95f;
    s.location = QStringLiteral("Bay 3");
    s.leftMargin = 5.f;
    s.bottomMargin = 7.25f;
    s.density = 7850.f;
    s.date = COleDate::FromParts(2024, 3, 9, 14, 5, 30);
    s.numbers = {1.f, 2.f, 3.f, 4.f};
    s.remarks = QStringLiteral("rem %1").arg(id);
    s.texts[0] = QStringLiteral("grade %1").arg(id);
    return s;
}

// Records of a job's parts for the auto selection.
void AddPart(CAnulexDoc& job, const char* material, double thickness) {
    auto ring = std::make_unique<CRing>();
    ring->SetMaterial(QString::fromLatin1(material));
    ring->SetThickness(thickness);
    ring->SetQuantity(1);
    job.AddRing(std::move(ring));
}

class StockEditDlgTest : public ::testing::Test {
protected:
    // Rows 1 and 3 are the same MS, 10 mm plate. Row 2 shares only the thickness with them and row
    // 4 only the material, so the grouping tests can tell a match on both from a match on one. The
    // ids have a gap and lastId is 7, so the next new id is 8.
    StockEditDlgTest() {
        // The dialog takes the titles of its custom columns from the profile, so this is written
        // before a dialog is built. The names are separated by "::" and become the titles of
        // columns 24 and 25.
        WriteProfileString(QStringLiteral("CustomColumnData"), QStringLiteral("Stock"),
                           QStringLiteral("Grade::Heat No::"));
        stock.lastId = 7;
        stock.records = {Plate(3, "MS", 10.f), Plate(5, "AL", 10.f), Plate(6, "MS", 10.f),
                         Plate(7, "MS", 12.f)};
        stock.records[1].type = CsStockRec::kOffcut;
    }
    ~StockEditDlgTest() override {}

    // Imports a file of these bytes through the dialog's import button with the
    // columns mapped in file order; true when the settings dialog took OK.
    bool ImportCsv(CStockEditDlg& dlg, const QString& fileName, const QByteArray& bytes) {
        const QString path = dir.path() + u'/' + fileName;
        QFile csv(path);
        if (!csv.open(QIODevice::WriteOnly))
            return false;
        csv.write(bytes);
        // Closing flushes the bytes to disk before the import opens the same file.
        csv.close();
        // Maps file column 1 to the first field, 2 to the second and so on up to 8, so the
        // settings dialog can be accepted without touching it.
        WriteProfileString(QStringLiteral("StockDb_Csv"), QStringLiteral("MappedColumnNos"),
                           QStringLiteral("1::2::3::4::5::6::7::8::"));
        // The import asks first whether to overwrite the data and then for the file, and these two
        // answers serve those questions.
        ui->messageAnswers = {MsgAnswer::Yes};
        ui->openAnswers = {path};
        dlg.EnsureInitialized();
        bool accepted = false;
        // Queued before the click because click() returns only after the settings dialog has
        // closed. The flag stays false if that dialog never came up, which makes the helper return
        // false.
        AcceptNextCsvImportDialog(accepted);
        dlg.ImportButton()->click();
        return accepted;
    }

    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    ScopedLengthUnit mm{QStringLiteral("mm"), 2, 1};
    QTemporaryDir dir;
    // Needs dir to exist already, so the order of these members matters. The codes given here are
    // the choices in the material column.
    ScopedTestInventory inventory{dir.path(), {QStringLiteral("MS"), QStringLiteral("AL")}};
    CsStockDb stock;
};

TEST_F(StockEditDlgTest, ManagementModeShowsAndEditsTheRecords) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Import stock from database..."));
    ASSERT_EQ(g.GetRowCount(), 4);
    // Filling the grid must not count as an edit, because OK uses this flag to decide whether the
    // table is read back.
    EXPECT_FALSE(g.GetModifiedFlag());
    EXPECT_EQ(g.GetValueRowCol(2, C::kColId), QStringLiteral("5"));
    EXPECT_EQ(g.GetValueRowCol(2, C::kColType), QStringLiteral("Offcut"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColType), QStringLiteral("Prime"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColWidth), QStringLiteral("1250.5"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColCost), QStringLiteral("99.95"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColQuantity), QStringLiteral("5"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColRemarks), QStringLiteral("rem 3"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColT2), QStringLiteral("grade 3"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColDate), StockDateText(stock.records[0].date));
    EXPECT_EQ(g.GetStyleRowCol(1, C::kColType).GetControl(), EGridControl::DropDownList);
    EXPECT_EQ(g.GetStyleRowCol(1, C::kColMaterial).GetControl(), EGridControl::DropDownList);
    // The choices of a drop-down cell are one string with a line break after each entry.
    EXPECT_EQ(g.GetStyleRowCol(1, C::kColMaterial).choices.value_or(QString()), QStringLiteral("MS\nAL\n"));
    EXPECT_EQ(g.GetStyleRowCol(1, C::kColLength).GetControl(), EGridControl::UnitVal);
    EXPECT_EQ(g.GetStyleRowCol(1, C::kColBottomMargin).GetControl(), EGridControl::UnitVal);

    // Of the custom text columns, 24 and 25 have names in the profile and are shown, while 26 has
    // none and is hidden.
    for (int col : {11, 12, 19, 20, 21, 22, 23, 26, 27, 28, 29})
        EXPECT_TRUE(g.IsColHidden(col)) << col;
    for (int col : {1, 2, 9, 13, 17, 18, 24, 25, 30})
        EXPECT_FALSE(g.IsColHidden(col)) << col;
    EXPECT_EQ(g.GetValueRowCol(0, 24), QStringLiteral("Grade"));
    EXPECT_EQ(g.GetValueRowCol(0, 25), QStringLiteral("Heat No"));
    EXPECT_TRUE(g.IsCellUserReadOnly(1, C::kColId));
    EXPECT_FALSE(g.IsCellUserReadOnly(1, C::kColName));
    EXPECT_FALSE(g.IsCellUserReadOnly(1, C::kColRemarks));
    EXPECT_TRUE(g.GetAllowAppendRow());
    EXPECT_TRUE(g.GetAllowDeleteRows());
    EXPECT_FALSE(dlg.ImportButton()->isHidden());
    EXPECT_TRUE(dlg.AutoSelectButton()->isHidden());
    EXPECT_TRUE(dlg.HintLabel()->isHidden());
}

TEST_F(StockEditDlgTest, SelectionModeOnlyPicks) {
    CAnulexDoc job;
    // The button's state is settled when the dialog is initialized, so the job without parts and
    // the job with one each need a dialog of their own.
    CStockEditDlg empty(stock, true, &job);
    empty.EnsureInitialized();
    EXPECT_FALSE(empty.AutoSelectButton()->isEnabled()); // a job without parts
    AddPart(job, "MS", 10.0);
    CStockEditDlg dlg(stock, true, &job);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    EXPECT_TRUE(dlg.AutoSelectButton()->isEnabled());
    EXPECT_FALSE(dlg.AutoSelectButton()->isHidden());
    EXPECT_TRUE(dlg.ImportButton()->isHidden());
    EXPECT_FALSE(dlg.HintLabel()->isHidden());
    EXPECT_EQ(dlg.HintLabel()->font().weight(), QFont::Weight(800));
    for (int col : {9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 26})
        EXPECT_TRUE(g.IsColHidden(col)) << col;
    for (int col : {1, 2, 8, 10, 23, 24, 25, 30})
        EXPECT_FALSE(g.IsColHidden(col)) << col;
    // While picking, the tick in kColSelected is the one cell of the row a user may change.
    for (int col = 1; col <= 30; ++col)
        EXPECT_EQ(g.IsCellUserReadOnly(1, col), col != C::kColSelected) << col;
    EXPECT_EQ(g.GetStyleRowCol(1, C::kColName).interior.value_or(0), kGridReadOnlyGrey);
    EXPECT_FALSE(g.GetAllowAppendRow());
    EXPECT_FALSE(g.GetAllowDeleteRows());
    EXPECT_FALSE(g.GetAllowPasteAddRows());
    // Without a job there are no parts to match, so the button is disabled just as for an empty
    // job.
    CStockEditDlg noJob(stock, true);
    noJob.EnsureInitialized();
    EXPECT_FALSE(noJob.AutoSelectButton()->isEnabled());
}

TEST_F(StockEditDlgTest, OkWithoutAnEditLeavesTheRecordsUntouched) {
    // The cell shows only "Invalid DateTime", from which the 5.5 could not be recovered. Finding
    // it unchanged after OK proves that the record was not rebuilt from the grid's text.
    stock.records[0].date = COleDate(5.5, COleDate::EStatus::Invalid);
    stock.records[1].thickness = 3.14159274f;
    const std::int32_t lastId = stock.lastId;
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(1, C::kColDate), QStringLiteral("Invalid DateTime"));
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stock.records[0].date, COleDate(5.5, COleDate::EStatus::Invalid));
    EXPECT_EQ(stock.lastId, lastId);
}

TEST_F(StockEditDlgTest, AnEditedTableIsReadBackWholeOnOk) {
    // Copied by value before the dialog runs, since OK writes to the records and a reference would
    // compare the row with itself.
    const CsStockRec before = stock.records[2];
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    TypeInto(g, 1, C::kColName, QStringLiteral("renamed"));
    // A row without an id gets the next free one on OK: lastId is 7, so the row becomes 8 and
    // lastId moves to 8.
    g.Model().SetValue(2, C::kColId, QString()); // a row without an id
    // Type names are matched without regard to case. Text that names no type falls back to Prime,
    // which shows in row 2 because that record was an offcut before.
    g.Model().SetValue(1, C::kColType, QStringLiteral("oFFcut"));
    g.Model().SetValue(2, C::kColType, QStringLiteral("scrap"));
    // Text that is no number reads as 0 when it is put straight into the model, where no editor
    // checks it.
    g.Model().SetValue(1, C::kColCost, QStringLiteral("abc"));
    g.Model().SetValue(1, C::kColReorderLevel, QStringLiteral("-1"));
    g.Model().SetValue(2, C::kColReorderQuantity, QStringLiteral("70000"));
    // A blank date is filled with the current time, while text that cannot be read as a date is
    // kept as an invalid one.
    g.Model().SetValue(1, C::kColDate, QStringLiteral("  "));
    g.Model().SetValue(2, C::kColDate, QStringLiteral("not a date"));
    const COleDate now = COleDate::CurrentLocal();
    PressOk(dlg);
    ASSERT_EQ(stock.records.size(), 4u);
    const CsStockRec& a = stock.records[0];
    const CsStockRec& b = stock.records[1];
    EXPECT_EQ(a.name, QStringLiteral("renamed"));
    EXPECT_EQ(a.id, 3);
    EXPECT_EQ(b.id, 8);
    EXPECT_EQ(stock.lastId, 8);
    EXPECT_EQ(a.type, CsStockRec::kOffcut);
    EXPECT_EQ(b.type, CsStockRec::kPrime);
    EXPECT_EQ(a.costPerSheet, 0.f);
    // The hidden whole numbers outside the 16-bit range are held at its ends
    // (a quantity out of range is refused instead).
    EXPECT_EQ(a.reorderLevel, 0);
    EXPECT_EQ(b.reorderQuantity, 65535);
    EXPECT_TRUE(a.date.IsValid());
    // Dates count in days, so 1.0 / 24 allows one hour between taking the time here and pressing
    // OK.
    EXPECT_NEAR(a.date.GetDays(), now.GetDays(), 1.0 / 24);
    EXPECT_EQ(b.date.GetStatus(), COleDate::EStatus::Invalid);
    // An untouched row reads back as it was: every number, text and the date.
    const CsStockRec& c = stock.records[2];
    EXPECT_EQ(c.id, before.id);
    EXPECT_EQ(c.width, before.width);
    EXPECT_EQ(c.costPerSheet, before.costPerSheet);
    EXPECT_EQ(c.bottomMargin, before.bottomMargin);
    EXPECT_EQ(c.density, before.density);
    EXPECT_EQ(c.numbers, before.numbers);
    EXPECT_EQ(c.texts, before.texts);
    EXPECT_EQ(c.remarks, before.remarks);
    EXPECT_EQ(c.location, before.location);
    // The date went through its text form and back. 1e-9 of a day is under a tenth of a
    // millisecond, so the seconds must survive and only rounding is allowed.
    EXPECT_NEAR(c.date.GetDays(), before.date.GetDays(), 1e-9);
}

// A record's plate goes into jobs: its lengths are held to the largest a job
// file keeps, its other numbers to what a single-precision field holds,
// when typed and, for a value put in any other way, on OK.
TEST_F(StockEditDlgTest, ANumberTheRecordOrAJobCannotHoldIsRefused) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    // The cell editors in this test get real key presses, so the window is shown and made active
    // first.
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    CSGridWnd& g = *dlg.Grid();
    // Cases run in order on the same row, so an accepted value stays for the next one: length
    // keeps 100000000 after 1e9 is refused, and cost keeps 3e38 after 1e39 and nan. A length is
    // quoted in the message as a plain number, 1e9 as 1000000000, but a cost as it was typed.
    const struct {
        int col;
        const char* text;
        const char* message; // null: taken
    } typed[] = {
        {C::kColLength, "100000000", nullptr},
        {C::kColLength, "1e9", "Length \"1000000000\" is more than 100000000 mm"},
        {C::kColBottomMargin, "-1e9", "Bm \"-1000000000\" is less than -100000000 mm"},
        {C::kColThickness, "inf", "Thk \"inf\" is not a number"},
        {C::kColCost, "3e38", nullptr},
        {C::kColCost, "1e39", "Cost \"1e39\" is more than 3.402823466e+38"},
        {C::kColCost, "nan", "Cost \"nan\" is not a number"},
        {C::kColDensity, "1e308", "Density [Kg/m3] \"1e308\" is more than 3.402823466e+38"},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(c.col));
        ui->messages.clear();
        const QString before = g.GetValueRowCol(2, c.col);
        ASSERT_TRUE(g.SetCurrentCell(2, c.col));
        g.setFocus();
        g.edit(g.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(g.CurrentEditor());
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromLatin1(c.text));
        // Tab commits the cell, which is the moment the typed text is checked.
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(ui->MessageTexts(),
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        if (c.message) {
            // A refused value keeps the editor open so it can be corrected. Escape then gives up
            // the edit, and the cell must show what it held before.
            EXPECT_TRUE(g.IsEditing());
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_EQ(g.GetValueRowCol(2, c.col), before);
        }
    }
    ui->messages.clear();
    // Goes past the editor and its check, as other ways of filling a cell may. The flag is then
    // set so that OK reads the table back and has to find the bad value itself.
    g.Model().SetValue(3, C::kColWidth, QStringLiteral("inf"));
    g.SetModifiedFlag(true);
    PressOk(dlg);
    // The refusal leaves the dialog unaccepted and the record at its old width. The same dialog
    // can be confirmed once the cell is corrected.
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Width \"inf\" is not a number"});
    EXPECT_EQ(stock.records[2].width, 1250.5f);
    ui->messages.clear();
    g.Model().SetValue(3, C::kColWidth, QStringLiteral("1250"));
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Row 2 ends with the last accepted values from the table of cases, not with the refused ones.
    EXPECT_EQ(stock.records[1].length, 1e8f);
    EXPECT_EQ(stock.records[1].costPerSheet, 3e38f);
    EXPECT_EQ(stock.records[2].width, 1250.f);
}

// Picking plates reads the table back but changes no number: a record the
// file holds with a number no job takes is still shown, can be picked and
// keeps that number (the job refuses the plate when it takes it).
TEST_F(StockEditDlgTest, SelectionModeDoesNotRefuseTheFilesNumbers) {
    // None of these three could be typed in management mode, where the editor and OK both refuse
    // them.
    stock.records[0].length = std::numeric_limits<float>::infinity();
    stock.records[0].width = -std::numeric_limits<float>::infinity();
    stock.records[0].costPerSheet = std::numeric_limits<float>::quiet_NaN();
    CStockEditDlg dlg(stock, true);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    EXPECT_EQ(g.GetControlText(1, C::kColLength), "inf");
    g.Model().SetValue(2, C::kColSelected, QStringLiteral("1"));
    // Makes OK read the table back, so the test covers the path on which the numbers might be
    // checked or rewritten.
    g.SetModifiedFlag(true);
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(ui->MessageTexts().isEmpty()) << ui->MessageTexts().join('|').toStdString();
    EXPECT_TRUE(stock.records[1].selected);
    EXPECT_EQ(stock.records[0].length, std::numeric_limits<float>::infinity());
    EXPECT_EQ(stock.records[0].width, -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so it has to be tested with isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(stock.records[0].costPerSheet));
}

TEST_F(StockEditDlgTest, CancelDropsTheEdits) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    TypeInto(*dlg.Grid(), 1, C::kColName, QStringLiteral("renamed"));
    PressCancel(dlg);
    EXPECT_EQ(stock.records[0].name, QStringLiteral("P3"));
}

TEST_F(StockEditDlgTest, LengthsAreShownAndTypedInTheUserUnit) {
    ScopedLengthUnit inch(QStringLiteral("inchDecimal"), 3, 1);
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    // The record holds 2500 mm, and 2500 / 25.4 is 98.4252, shown with three decimals.
    EXPECT_EQ(g.GetControlText(1, C::kColLength), QStringLiteral("98.425"));
    TypeInto(g, 1, C::kColThickness, QStringLiteral("0.5"));
    PressOk(dlg);
    // What is typed is converted back to millimetres for the record: 0.5 * 25.4 = 12.7.
    EXPECT_FLOAT_EQ(stock.records[0].thickness, 12.7f);
}

TEST_F(StockEditDlgTest, DoubleClickTogglesEveryPlateOfTheSameMaterialAndThickness) {
    CStockEditDlg dlg(stock, true);
    // The dialog is shown so the grid has a layout and visualRect() gives a real place to click.
    dlg.show();
    CSGridWnd& g = *dlg.Grid();
    ASSERT_TRUE(g.SetCurrentCell(1, C::kColThickness));
    const QRect cell = g.visualRect(g.currentIndex());
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // grid itself.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    // Reads the records and not the grid: a double click writes the selection to the database at
    // once, without waiting for OK.
    auto selected = [this] {
        std::vector<bool> flags;
        for (const CsStockRec& s : stock.records)
            flags.push_back(s.selected);
        return flags;
    };
    // Row 1 is MS, 10 mm, which row 3 matches. Row 2 has another material and row 4 another
    // thickness, so both stay unselected.
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(g.GetValueRowCol(3, C::kColSelected), QStringLiteral("1"));
    EXPECT_EQ(g.GetValueRowCol(4, C::kColSelected), QStringLiteral("0"));
    // Any cell of a selected row unselects the group again.
    ASSERT_TRUE(g.SetCurrentCell(3, C::kColName));
    g.Notify(EGridNotify::CellDblClk);
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, false, false}));
    // A tick made by hand is read before the group is toggled.
    g.Model().SetValue(2, C::kColSelected, QStringLiteral("1"));
    ASSERT_TRUE(g.SetCurrentCell(4, C::kColThickness));
    g.Notify(EGridNotify::CellDblClk);
    // Row 4 is the only MS, 12 mm plate and is toggled alone. The tick in row 2 had been made only
    // in the grid, and it would be lost if the records were written back to the grid without
    // reading it first.
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false, true}));
    PressOk(dlg);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false, true}));
}

TEST_F(StockEditDlgTest, DoubleClickInManagementModeDoesNothing) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    ASSERT_TRUE(dlg.Grid()->SetCurrentCell(1, C::kColThickness));
    dlg.Grid()->Notify(EGridNotify::CellDblClk);
    for (const CsStockRec& s : stock.records)
        EXPECT_FALSE(s.selected);
    // The flag stays clear too, so a stray double click does not make OK rewrite the table.
    EXPECT_FALSE(dlg.Grid()->GetModifiedFlag());
}

TEST_F(StockEditDlgTest, AnAppendedRowIsNumberedAndCopiesTheRowAbove) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    ASSERT_TRUE(g.SetCurrentCell(4, C::kColName));
    g.OnAppendRow();
    ASSERT_EQ(g.GetRowCount(), 5);
    EXPECT_EQ(g.GetValueRowCol(5, C::kColId), QStringLiteral("8"));
    // The id is used up in the database when the row is appended, not on OK, so the count goes on
    // even if the row is later dropped.
    EXPECT_EQ(stock.lastId, 8);
    // Everything from the name to the last number column is copied from row 4 except the date,
    // which becomes today's. The remarks and custom texts after that range start empty.
    for (int col = C::kColName; col <= C::kColN4; ++col) {
        if (col != C::kColDate) {
            EXPECT_EQ(g.GetValueRowCol(5, col), g.GetValueRowCol(4, col)) << col;
        }
    }
    EXPECT_EQ(ParseStockDate(g.GetValueRowCol(5, C::kColDate)).ToDateTime().date(), QDate::currentDate());
    EXPECT_EQ(g.GetValueRowCol(5, C::kColRemarks), QString());
    EXPECT_EQ(g.GetValueRowCol(5, C::kColT2), QString());
    // Left untouched, the new row is not read back; the id stays used.
    EXPECT_FALSE(g.GetModifiedFlag());
    PressOk(dlg);
    EXPECT_EQ(stock.records.size(), 4u);
    EXPECT_EQ(stock.lastId, 8);
}

TEST_F(StockEditDlgTest, TheFirstRowOfAnEmptyTableIsOnlyNumbered) {
    // Only the records are cleared. lastId stays 7, so the first new row is 8 and ids of removed
    // plates are not used again.
    stock.records.clear();
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    g.OnAppendRow();
    ASSERT_EQ(g.GetRowCount(), 1);
    EXPECT_EQ(g.GetValueRowCol(1, C::kColId), QStringLiteral("8"));
    EXPECT_EQ(g.GetValueRowCol(1, C::kColName), QString());
    // With no row above there is nothing to copy, and the date stays blank as well. OK then fills
    // it with the current time, which is why the record ends up with a valid date.
    EXPECT_EQ(g.GetValueRowCol(1, C::kColDate), QString());
    TypeInto(g, 1, C::kColName, QStringLiteral("new plate"));
    PressOk(dlg);
    ASSERT_EQ(stock.records.size(), 1u);
    EXPECT_EQ(stock.records[0].id, 8);
    EXPECT_EQ(stock.records[0].name, QStringLiteral("new plate"));
    EXPECT_TRUE(stock.records[0].date.IsValid());
}

TEST_F(StockEditDlgTest, AppendingKeepsEditsMadeBefore) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    CSGridWnd& g = *dlg.Grid();
    // The edit exists only in the grid when the row is added, so appending must not refill the
    // grid from the records and lose it.
    TypeInto(g, 2, C::kColLocation, QStringLiteral("Yard"));
    g.OnAppendRow();
    PressOk(dlg);
    ASSERT_GE(stock.records.size(), 4u);
    EXPECT_EQ(stock.records[1].location, QStringLiteral("Yard"));
}

TEST_F(StockEditDlgTest, AutoSelectPicksThePlatesOfEveryPartGroup) {
    CAnulexDoc job;
    AddPart(job, "MS", 10.0);
    AddPart(job, "CU", 3.0);
    AddPart(job, "ms", 10.0); // same group as the first: one combination
    // Differs from the plate's 12 by a millionth of a millimetre and must still match, so
    // thicknesses are compared with a tolerance.
    AddPart(job, "MS", 12.000001);
    CStockEditDlg dlg(stock, true, &job);
    dlg.EnsureInitialized();
    dlg.AutoSelectButton()->click();
    // One message for the one combination without a plate. The missing CU does not stop the MS, 12
    // mm part after it from being matched.
    EXPECT_EQ(ui->MessageTexts(),
              QStringList{QStringLiteral(
                  "Stock with Material : \"CU\" and Thickness : 3 is not available in Inventory.")});
    std::vector<bool> flags;
    for (const CsStockRec& s : stock.records)
        flags.push_back(s.selected);
    // MS, 10 mm picks rows 1 and 3 and MS, 12 mm picks row 4. The AL plate matches no part.
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(4, C::kColSelected), QStringLiteral("1"));
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(2, C::kColSelected), QStringLiteral("0"));
    // Ticks set by the button are already in the records, so they do not count as an edit of the
    // grid.
    EXPECT_FALSE(dlg.Grid()->GetModifiedFlag());
}

TEST_F(StockEditDlgTest, AutoSelectKeepsSelectionsTickedByHand) {
    CAnulexDoc job;
    AddPart(job, "MS", 12.0);
    CStockEditDlg dlg(stock, true, &job);
    dlg.EnsureInitialized();
    // This tick is only in the grid when the button is clicked. The dialog has to read it into the
    // records before adding its own picks, or AL would be unselected again.
    dlg.Grid()->Model().SetValue(2, C::kColSelected, QStringLiteral("1"));
    dlg.AutoSelectButton()->click();
    PressOk(dlg);
    EXPECT_TRUE(stock.records[1].selected);
    EXPECT_TRUE(stock.records[3].selected);
    EXPECT_FALSE(stock.records[0].selected);
}

// The three lists run in parallel: the fourth entry, for example, is "Qty" with the sample "99"
// and the target 6. The returned count equals their length.
TEST(StockEditDlgCsv, TheTemplateNamesEightTargets) {
    QStringList names, samples;
    std::vector<int> targets;
    EXPECT_EQ(CStockEditDlg::GetCsvTemplate(names, samples, targets), 8);
    EXPECT_EQ(names, (QStringList{"Name", "L", "W", "Qty", "Mate", "Thick", "Cost/Sheet", "Remarks"}));
    EXPECT_EQ(samples, (QStringList{"Name", "2500", "1250", "99", "Hrs", "3.0", "1000", "Remarks text"}));
    EXPECT_EQ(targets, (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 30}));
}

TEST_F(StockEditDlgTest, CsvImportReplacesTheRecords) {
    ScopedLengthUnit inch(QStringLiteral("inchDecimal"), 3, 1);
    std::vector<CStockCsvRequest> requests;
    CStockEditDlg dlg(stock, false);
    // Takes the place of the settings dialog and hands over rows it has not checked, so the test
    // sees how the stock dialog itself turns text into records. It also keeps the request for the
    // checks below.
    dlg.SetCsvImporter([&requests](const CStockCsvRequest& request, QList<QStringList>& rows) {
        requests.push_back(request);
        // The quantities are awkward on purpose: 12.9 is cut to 12, 70000 is held at 65535 and -3
        // at 0.
        rows = {{"A", "100", "50", "12.9", "MS", "0.25", "10.5", "first"},
                {"B", "10", "5", "70000", "AL", "1", "0", ""},
                {"C", "1", "1", "-3", "SS", "0.1", "1", "third"}};
        return true;
    });
    ui->messageAnswers = {MsgAnswer::Yes};
    ui->openAnswers = {dir.path() + QStringLiteral("/stock.csv")};
    dlg.EnsureInitialized();
    dlg.ImportButton()->click();

    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              QStringLiteral("All the stock inventory data will be overwritten. Click [YES] to continue."));
    EXPECT_EQ(ui->messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui->messages[0].icon, MsgIcon::Question);
    ASSERT_EQ(ui->openRequests.size(), 1u);
    EXPECT_EQ(ui->openRequests[0].title, QStringLiteral("Select CSV file to import..."));
    EXPECT_EQ(ui->openRequests[0].filter, QStringLiteral("Csv File(*.csv)|*.csv|"));
    EXPECT_EQ(ui->openRequests[0].defaultSuffix, QStringLiteral("csv"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, QStringLiteral("Csv Stock Input..."));
    EXPECT_EQ(requests[0].section, QStringLiteral("StockDb_Csv"));
    EXPECT_EQ(requests[0].path, dir.path() + QStringLiteral("/stock.csv"));
    EXPECT_EQ(requests[0].minColumns, 3);
    EXPECT_EQ(requests[0].fieldNames.size(), 8);
    // The importer is told what each field must hold.
    ASSERT_EQ(requests[0].rules.size(), 8u);
    // The rules are in the order of the template's names, so 1 is "L", 3 is "Qty", 6 is
    // "Cost/Sheet" and 7 is "Remarks".
    EXPECT_EQ(requests[0].rules[1].kind, CsvFieldKind::Length);
    EXPECT_EQ(requests[0].rules[3].kind, CsvFieldKind::Quantity);
    EXPECT_EQ(requests[0].rules[3].maxQuantity, 65535);
    EXPECT_EQ(requests[0].rules[6].kind, CsvFieldKind::Number);
    EXPECT_EQ(requests[0].rules[7].kind, CsvFieldKind::Text);

    ASSERT_EQ(stock.records.size(), 3u);
    // The import replaces the table and numbers the new records from 1, ignoring the old ids.
    // lastId ends at 4 after three records, so the next row added by hand becomes 5.
    EXPECT_EQ(stock.records[0].id, 1);
    EXPECT_EQ(stock.records[2].id, 3);
    EXPECT_EQ(stock.lastId, 4);
    const CsStockRec& a = stock.records[0];
    EXPECT_EQ(a.name, QStringLiteral("A"));
    EXPECT_EQ(a.type, CsStockRec::kPrime);
    // The file's lengths are read in the user's unit, here inches: 100 * 25.4 = 2540, 50 * 25.4 =
    // 1270 and 0.25 * 25.4 = 6.35.
    EXPECT_FLOAT_EQ(a.length, 2540.f);
    EXPECT_FLOAT_EQ(a.width, 1270.f);
    EXPECT_FLOAT_EQ(a.thickness, 6.35f);
    EXPECT_EQ(a.quantity, 12);
    EXPECT_EQ(a.material, QStringLiteral("MS"));
    EXPECT_FLOAT_EQ(a.costPerSheet, 10.5f);
    EXPECT_EQ(a.remarks, QStringLiteral("first"));
    EXPECT_TRUE(a.date.IsValid());
    EXPECT_EQ(stock.records[1].quantity, 65535);
    EXPECT_EQ(stock.records[1].remarks, QString());
    EXPECT_EQ(stock.records[2].quantity, 0);
    EXPECT_EQ(dlg.Grid()->GetRowCount(), 3);
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(3, C::kColName), QStringLiteral("C"));

    // A row added by hand afterwards goes on from the last id.
    ASSERT_TRUE(dlg.Grid()->SetCurrentCell(3, C::kColName));
    dlg.Grid()->OnAppendRow();
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(4, C::kColId), QStringLiteral("5"));
}

TEST_F(StockEditDlgTest, CancellingTheFileAfterYesShowsTheRecordsAgain) {
    bool imported = false;
    CStockEditDlg dlg(stock, false);
    dlg.SetCsvImporter([&imported](const CStockCsvRequest&, QList<QStringList>&) {
        imported = true;
        return true;
    });
    dlg.EnsureInitialized();
    TypeInto(*dlg.Grid(), 1, C::kColName, QStringLiteral("typed"));
    // No stops the import before the file dialog, and the text typed into the grid is still there.
    ui->messageAnswers = {MsgAnswer::No};
    dlg.ImportButton()->click();
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(1, C::kColName), QStringLiteral("typed"));
    EXPECT_TRUE(ui->openRequests.empty());
    // After Yes the grid is filled from the records again even though no file is chosen, so the
    // typed name gives way to P3. The records themselves are untouched and the importer is not
    // called.
    ui->messageAnswers = {MsgAnswer::Yes};
    dlg.ImportButton()->click(); // the file dialog is cancelled
    EXPECT_FALSE(imported);
    EXPECT_EQ(dlg.Grid()->GetValueRowCol(1, C::kColName), QStringLiteral("P3"));
    EXPECT_EQ(stock.records.size(), 4u);
}

TEST_F(StockEditDlgTest, TheServicePicksTheTickedPlates) {
    {
        // The service works from the stock file and not from the fixture's stock, so the same
        // records are saved at its path first.
        CsStockDb file;
        file.records = stock.records;
        file.lastId = stock.lastId;
        file.SetPathName(inventory.Inventory().StockFilePath());
        ASSERT_TRUE(file.SaveFile(QString()));
    }
    // Opens the real dialog on the database the service passes in, ticks row 2 and reports whether
    // OK was taken. Row 2 is the AL plate with id 5, the one record the service should return.
    inventory.Dialogs().stock = [](CsStockDb& s, bool selection) {
        CStockEditDlg dlg(s, selection);
        dlg.EnsureInitialized();
        dlg.Grid()->Model().SetValue(2, C::kColSelected, QStringLiteral("1"));
        PressOk(dlg);
        return dlg.result() == QDialog::Accepted;
    };
    std::vector<CsStockRec> picked;
    EXPECT_EQ(inventory.Inventory().SelectStock(picked, nullptr), kInventoryOk);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 5);
    EXPECT_EQ(picked[0].material, QStringLiteral("AL"));
}

} // namespace

namespace {

TEST_F(StockEditDlgTest, CsvImportRunsTheSettingsDialog) {
    CStockEditDlg dlg(stock, false);
    ASSERT_TRUE(ImportCsv(dlg, QStringLiteral("plates.csv"),
                          "Name,L,W,Qty,Mate,Thick,Cost,Remarks\n"
                          "Sheet A,2500,1250,4,MS,3,1000,new\n"
                          "Sheet B,2000,1000,2.7,AL,5,800,old\n"
                          "Sheet C,2000,1000,2,AL,5,800,old\n"))
        << ui->MessageTexts().join(QStringLiteral(" | ")).toStdString();
    // A quantity that is no whole number is reported, not cut to one.
    EXPECT_EQ(
        ui->MessageTexts().last(),
        QStringLiteral("The following 1 lines had errors and have been skipped\n Line 3: Qty \"2.7\" is "
                       "not a whole number from 0 to 65535,\n"));
    ASSERT_EQ(stock.records.size(), 2u);
    EXPECT_EQ(stock.records[0].name, QStringLiteral("Sheet A"));
    EXPECT_EQ(stock.records[0].length, 2500.f);
    EXPECT_EQ(stock.records[0].material, QStringLiteral("MS"));
    EXPECT_EQ(stock.records[1].quantity, 2);
    EXPECT_EQ(stock.records[1].thickness, 5.f);
    // Ids are given only to the lines that are kept: Sheet B is skipped and Sheet C gets 2, not 3.
    EXPECT_EQ(stock.records[1].id, 2);
    EXPECT_EQ(dlg.Grid()->GetRowCount(), 2);
}

TEST_F(StockEditDlgTest, CsvImportReportsPlateSidesTheStockTableRefuses) {
    CStockEditDlg dlg(stock, false);
    ASSERT_TRUE(ImportCsv(dlg, QStringLiteral("sides.csv"),
                          "Name,L,W,Qty,Mate,Thick,Cost,Remarks\n"
                          "S1,3000,1500,5,AL,10,900,ok\n"
                          "S2,-2000,1000,2,AL,10,500,neg length\n"
                          "S4,2000,0,1,AL,10,500,zero width\n"));
    EXPECT_EQ(
        ui->MessageTexts().last(),
        QStringLiteral("The following 2 lines had errors and have been skipped\n Line 3: L \"-2000\" is "
                       "less than 0.1 mm,\nLine 4: W \"0\" is less than 0.1 mm,\n"));
    ASSERT_EQ(stock.records.size(), 1u);
    EXPECT_EQ(stock.records[0].name, QStringLiteral("S1"));
}

TEST_F(StockEditDlgTest, CsvImportStoresWhatReadsWhollyAndReportsTheRest) {
    // Builds a file from a shared set of lengths and quantities together with the rows and the
    // message expected from it. The function given here places each case in a full stock line,
    // where the other six fields are the same every time. The fields are separated by semicolons
    // here, not by commas as in the tests above.
    const CCsvCaseFile file = MakeCsvCaseFile(
        {QStringLiteral("Name;L;W;Qty;Mate;Thick;Cost;Remarks"), QStringLiteral("L"), QStringLiteral("Qty"),
         65535, [](const QString& name, const QString& length, const QString& qty) {
             return QStringList{name, length, "50", qty, "MS", "3", "1000.5", "x"}.join(u';');
         }});
    CStockEditDlg dlg(stock, false);
    ASSERT_TRUE(ImportCsv(dlg, QStringLiteral("cases.csv"), file.bytes));
    // The first message is the question about overwriting the data, so the error report is
    // compared from the second one on.
    EXPECT_EQ(ui->MessageTexts().mid(1), QStringList{file.message});
    // Checked before the loop, which uses the same index for the expected rows and the records.
    ASSERT_EQ(stock.records.size(), static_cast<std::size_t>(file.rows.size()));
    for (int i = 0; i < file.rows.size(); ++i) {
        SCOPED_TRACE(file.rows[i].name.toStdString());
        const CsStockRec& r = stock.records[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.name, file.rows[i].name);
        EXPECT_FLOAT_EQ(r.length, file.rows[i].length.toFloat());
        EXPECT_FLOAT_EQ(r.width, 50.f);
        EXPECT_EQ(r.quantity, file.rows[i].quantity.toInt());
        EXPECT_FLOAT_EQ(r.costPerSheet, 1000.5f);
    }
}

} // namespace

namespace {

// A new data folder's inventory is empty: managing it starts with the pop-up
// menu or Tab; picking plates from it adds none.
struct EmptyInventoryCase {
    const char* what;
    // Together with byTab this gives the four combinations of mode and way of adding the row.
    bool selectionMode;
    bool byTab;
};

const EmptyInventoryCase kEmptyInventoryCases[] = {
    {"management, pop-up", false, false},
    {"management, Tab", false, true},
    {"selection, pop-up", true, false},
    {"selection, Tab", true, true},
};

class EmptyInventoryTest : public StockEditDlgTest, public ::testing::WithParamInterface<EmptyInventoryCase> {
protected:
    // The base fixture has filled the records by now. lastId is left at 7, so the first row added
    // should be numbered 8.
    EmptyInventoryTest() { stock.records.clear(); }
};

TEST_P(EmptyInventoryTest, FirstRowOnlyWhileManaging) {
    const EmptyInventoryCase& t = GetParam();
    CStockEditDlg dlg(stock, t.selectionMode);
    // Shown and not just initialized, because the test needs the viewport's real height and sends
    // keys to the grid.
    dlg.show();
    CSGridWnd& g = *dlg.Grid();
    ASSERT_EQ(g.GetRowCount(), 0);
    if (t.byTab) {
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Tab);
    } else {
        // Ten pixels above the lower edge is clear of the title row, and the grid has no other
        // rows here, so the menu opens over empty space.
        const QPoint empty(40, g.viewport()->height() - 10);
        EXPECT_EQ(ChoosePopupItem(g.viewport(), empty, QStringLiteral("Append Row")),
                  QStringLiteral("Append Row"));
    }
    if (t.selectionMode) {
        EXPECT_EQ(g.GetRowCount(), 0) << t.what;
        // The id counter must not move either, or a refused row would still use up a number.
        EXPECT_EQ(stock.lastId, 7) << t.what;
        return;
    }
    ASSERT_EQ(g.GetRowCount(), 1) << t.what;
    EXPECT_EQ(g.GetValueRowCol(1, C::kColId), QStringLiteral("8"));
    TypeInto(g, 1, C::kColName, QStringLiteral("first plate"));
    PressOk(dlg);
    ASSERT_EQ(stock.records.size(), 1u);
    EXPECT_EQ(stock.records[0].id, 8);
    EXPECT_EQ(stock.records[0].name, QStringLiteral("first plate"));
}

// Test names may hold only letters, digits and underscores, so the index is used, as in "case0",
// and the descriptions go into the failure messages.
INSTANTIATE_TEST_SUITE_P(StockEditDlg, EmptyInventoryTest, ::testing::ValuesIn(kEmptyInventoryCases),
                         [](const ::testing::TestParamInfo<EmptyInventoryCase>& testCase) {
                             return "case" + std::to_string(testCase.index);
                         });

} // namespace

// A record holds up to 65535 plates: 70000 is refused when typed as it is
// when imported, and a count pasted in is refused on OK.
TEST_F(StockEditDlgTest, TypedQuantitiesAreCheckedAsTheCsvImportChecksThem) {
    CStockEditDlg dlg(stock, false);
    dlg.EnsureInitialized();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    CSGridWnd& g = *dlg.Grid();
    // The helper types a series of quantities into row 1 and returns the last one accepted. That
    // value has to be 100 here, and OK later stores it in the first record.
    const QString last =
        ExpectTypedQuantitiesCheckedAsImported(g, 1, C::kColQuantity, 65535, QStringLiteral("Qty"), *ui);
    EXPECT_EQ(last, "100");
    // Written to the model directly, so no editor has checked it and OK is the last place to
    // refuse it. The record keeps its 5.
    g.Model().SetValue(2, C::kColQuantity, QStringLiteral("2.7"));
    PressOk(dlg);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"Qty \"2.7\" is not a whole number from 0 to 65535"});
    EXPECT_EQ(stock.records[1].quantity, 5);
    // "7.0" has a decimal point but is still a whole number, so it is taken and stored as 7. The
    // check looks at the value and not at how it is written.
    g.Model().SetValue(2, C::kColQuantity, QStringLiteral("7.0"));
    PressOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stock.records[0].quantity, 100);
    EXPECT_EQ(stock.records[1].quantity, 7);
}
