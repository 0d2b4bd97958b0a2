// Every kind of change the job file stores, made through the job window of a
// saved and reopened job: closing the window asks to save, and after "Yes"
// the file holds the change.
#include "ShellTestEnvironment.h"
#include "app/CAnulexApp.h"
#include "app/CChildFrame.h"
#include "app/CDocManager.h"
#include "app/pages/CDetailsPage.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CStockPage.h"
#include "app/pages/CSummaryPage.h"
#include "foundation/controls/CColorButton.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/grid/CSGridWnd.h"
#include "inventory/CsInventory.h"
#include "model/CAnulexDoc.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// What the saved job holds before the window opens.
enum class Saved {
    NoResult,      // plate, ring, two equal discs; never optimised
    Result,        // the same, optimised: one layout, accepted
    Rejected,      // optimised, the layout rejected
    NothingToNest, // optimised, then the plate made of a material no part has
};

using Action = std::function<void(CJobView&)>;
using Check = std::function<void(const CAnulexDoc&)>;

// One row of the table: the job is written in state `saved`, `change` acts on its open view, and
// `reopened` checks the document loaded again from the file. The name becomes part of the test
// name, so it must be unique and hold only letters, digits or underscores.
struct ChangeCase {
    const char* name;
    Saved saved;
    Action change;
    Check reopened;
};

// gtest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Makes the page active before handing it out. The cast is unchecked, so the index and the page
// class must match.
CSummaryPage& Summary(CJobView& view) {
    EXPECT_TRUE(view.GetSheet().SetActivePage(CSSheet::kSummary));
    return static_cast<CSummaryPage&>(*view.GetSheet().GetPage(CSSheet::kSummary));
}

CDetailsPage& Details(CJobView& view) {
    EXPECT_TRUE(view.GetSheet().SetActivePage(CSSheet::kDetails));
    return static_cast<CDetailsPage&>(*view.GetSheet().GetPage(CSSheet::kDetails));
}

// The Setting page stays active: its fields must reach the job on closing.
CSettingPage& Setting(CJobView& view) {
    EXPECT_TRUE(view.GetSheet().SetActivePage(CSSheet::kSetting));
    return view.GetSheet().SettingPage();
}

// Sets the confirm cell of the first layout, "1" to accept and "0" to reject, then calls the
// page's handler itself, since no mouse click takes part. Grid row 1 belongs to layout 0 of the
// result.
void ClickConfirm(CJobView& view, const char* value) {
    CSummaryPage& page = Summary(view);
    page.LayoutGrid()->SetValueRange(CGridRange::Cell(1, CSummaryPage::kLayoutConfirm),
                                     QString::fromLatin1(value));
    page.OnLayoutCellButton(1, CSummaryPage::kLayoutConfirm);
}

// The lambda keeps the pointer, not a copy of the text, and runs long after this returns, so
// `text` must be a string literal or live as long.
Action TypeText(int field, const char* text) {
    return
        [field, text](CJobView& view) { Setting(view).TextEdit(field)->setText(QString::fromLatin1(text)); };
}

// HasResults comes first, so layout 0 is not asked for when there is no result; such a document
// counts as not accepted.
bool FirstLayoutAccepted(const CAnulexDoc& doc) {
    return doc.HasResults() && doc.GetJob().GetResult().GetLayoutAt(0)->IsAccepted();
}

const CSetting& SettingOf(const CAnulexDoc& doc) {
    return doc.GetJob().GetSetting();
}

// The job view is made with the frame; the frame's widget is that view.
CJobView& ViewOf(CChildFrame& frame) {
    auto* view = qobject_cast<CJobView*>(frame.widget());
    EXPECT_NE(view, nullptr);
    return *view;
}

// Each change must lead to a value other than the one WriteJob stores, or the check would prove
// nothing: the kerf goes from 1.0 to 3.0, the date from 14 March 2025 to 07/04/2031, the nesting
// mode from concentric to non-concentric. The Project row types " Tower " and expects "Tower", so
// blanks at the ends are dropped on the way into the job.
std::vector<ChangeCase> Cases() {
    return {
        {"OptimizeJob", Saved::NoResult, [](CJobView& v) { v.OnOptimizeJob(); },
         [](const CAnulexDoc& d) { EXPECT_TRUE(d.HasResults()); }},
        {"OptimizeButtonClearingTheOldResult", Saved::NothingToNest,
         [](CJobView& v) { Setting(v).OptimizeButton()->click(); },
         [](const CAnulexDoc& d) { EXPECT_FALSE(d.HasResults()); }},
        {"RejectOnSummary", Saved::Result, [](CJobView& v) { ClickConfirm(v, "0"); },
         [](const CAnulexDoc& d) { EXPECT_FALSE(FirstLayoutAccepted(d)); }},
        {"AcceptOnSummary", Saved::Rejected, [](CJobView& v) { ClickConfirm(v, "1"); },
         [](const CAnulexDoc& d) { EXPECT_TRUE(FirstLayoutAccepted(d)); }},
        {"RejectOnDetails", Saved::Result, [](CJobView& v) { Details(v).RejectButton()->click(); },
         [](const CAnulexDoc& d) { EXPECT_FALSE(FirstLayoutAccepted(d)); }},
        {"AcceptOnDetails", Saved::Rejected, [](CJobView& v) { Details(v).RejectButton()->click(); },
         [](const CAnulexDoc& d) { EXPECT_TRUE(FirstLayoutAccepted(d)); }},
        {"Kerf", Saved::Result, [](CJobView& v) { Setting(v).KerfEdit()->setText("3"); },
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetKerf(), 3.0); }},
        {"Allowance", Saved::Result, [](CJobView& v) { Setting(v).AllowanceEdit()->setText("1.5"); },
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetAllowance(), 1.5); }},
        {"NestingMode", Saved::Result, [](CJobView& v) { Setting(v).NonConcentricRadio()->click(); },
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetNestingMode(), CSetting::kNonConcentric); }},
        {"Project", Saved::Result, TypeText(CSettingPage::kProject, " Tower "),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetProject(), "Tower"); }},
        {"Customer", Saved::Result, TypeText(CSettingPage::kCustomer, "Acme"),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetCustomer(), "Acme"); }},
        {"JobNo", Saved::Result, TypeText(CSettingPage::kJobNo, "J-17"),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetJobNo(), "J-17"); }},
        {"CustomerNo", Saved::Result, TypeText(CSettingPage::kCustomerNo, "C-4"),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetCustomerNo(), "C-4"); }},
        {"Remarks", Saved::Result, TypeText(CSettingPage::kRemarks, "rush"),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetRemarks(), "rush"); }},
        {"PreparedBy", Saved::Result, TypeText(CSettingPage::kPreparedBy, "AB"),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetPreparedBy(), "AB"); }},
        {"CheckedBy", Saved::Result, TypeText(CSettingPage::kCheckedBy, "CD"),
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetCheckedBy(), "CD"); }},
        {"Notes", Saved::Result, [](CJobView& v) { Setting(v).NotesEdit()->setPlainText("two\nlines"); },
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetNotes(), "two\nlines"); }},
        {"Date", Saved::Result, [](CJobView& v) { Setting(v).DateEdit()->setDate(QDate(2031, 7, 4)); },
         [](const CAnulexDoc& d) { EXPECT_EQ(SettingOf(d).GetDateText(), "07/04/2031"); }},
        {"UpdateInventory", Saved::Result, [](CJobView& v) { Summary(v).UpdateInventoryButton()->click(); },
         [](const CAnulexDoc& d) {
             EXPECT_TRUE(d.GetInventoryUpdated());
             // Updating the inventory must keep the result, unlike combining discs further down.
             EXPECT_TRUE(d.HasResults());
         }},
        {"MarginMode", Saved::Result,
         [](CJobView& v) {
             // A fatal failure leaves just this lambda; the test itself goes on with the failure
             // recorded.
             ASSERT_TRUE(v.GetSheet().SetActivePage(CSSheet::kStocks));
             v.GetSheet().StockPage().ApplyMarginMode(4);
         },
         [](const CAnulexDoc& d) { EXPECT_EQ(d.GetMarginMode(), 4); }},
        {"CombineDiscs", Saved::Result,
         [](CJobView& v) {
             ASSERT_TRUE(v.GetSheet().SetActivePage(CSSheet::kDisc));
             // If the page asks before combining, the Yes that the test queued before running the
             // change answers it.
             v.GetSheet().DiscPage().CombineButton()->click();
         },
         [](const CAnulexDoc& d) {
             // WriteJob adds D1 and D2 with the same size, material and thickness, so two entries
             // become one. The old result was made for the separate entries and has to go with
             // them.
             EXPECT_EQ(d.GetDiscEntryCount(), 1);
             EXPECT_FALSE(d.HasResults());
         }},
    };
}

class UnsavedChangesTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    // The order matters: the inventory is there once the program has started, and WriteJob needs
    // the plate id that AddInventoryPlate returns.
    void SetUp() override {
        bed.StartApp();
        docs = &bed.App()->GetDocManager();
        m_plate = AddInventoryPlate();
    }

    // Outside a running event loop, processEvents alone can leave deferred deletions waiting, so
    // they are sent explicitly. This gets rid of a window that was closed and marked for deletion.
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // One stock record in the inventory; the job's plate is named by its id.
    static QString AddInventoryPlate() {
        CsStockRec record;
        record.name = QStringLiteral("Stock plate");
        record.length = 2000.0f;
        record.width = 1000.0f;
        record.thickness = 10.0f;
        record.material = QStringLiteral("steel");
        // 20 pieces in the inventory cover the 2 plates the job holds.
        record.quantity = 20;
        std::vector<CsStockRec> records{record};
        EXPECT_NE(TheInventory(), nullptr);
        // The check above is not fatal, so the pointer is tested again before it is used.
        EXPECT_TRUE(TheInventory() && TheInventory()->AddStock(records));
        // The id is read from the vector passed to AddStock; `record` was copied into it and does
        // not see the id given there.
        return QString::number(records[0].id);
    }

    // Builds the job directly on a document, without a window, so the program first meets it as a
    // saved file. The steps depend on their order: optimise, then change the accepted state or the
    // material, then save.
    QString WriteJob(Saved saved) const {
        CAnulexDoc doc;
        doc.AddStock(std::make_unique<CStock>(m_plate, 2000.0, 1000.0, 2, QString(), QString(), 10.0, "steel",
                                              QStringList(), -1.0, 0.0, 0.0, 0.0, 0.0, 0));
        doc.AddRing(std::make_unique<CRing>("R1", 300.0, 100.0, 2, "steel", 10.0, QString(), QStringList(),
                                            0.0, EPartKind::Ring, 0));
        for (const char* name : {"D1", "D2"})
            doc.AddRing(std::make_unique<CRing>(name, 80.0, 0.0, 1, "steel", 10.0, QString(), QStringList(),
                                                0.0, EPartKind::Disc, 0));
        doc.GetJob().GetSetting().SetKerf(1.0);
        doc.GetJob().GetSetting().SetNestingMode(CSetting::kConcentric);
        doc.GetJob().GetSetting().SetDate(COleDate::FromParts(2025, 3, 14));
        if (saved != Saved::NoResult) {
            // One layout is expected, as the cases accept, reject and check layout 0.
            EXPECT_EQ(doc.Optimize(), 1);
        }
        // Leaves the result in the file but not accepted, so the accept cases have something to
        // change.
        if (saved == Saved::Rejected)
            doc.SetLayoutAccepted(0, false);
        // The parts are steel, so with an "alu" plate a new optimisation finds nothing to nest.
        // The result made before stays in the file, and pressing Optimize has to clear it.
        if (saved == Saved::NothingToNest)
            doc.GetStockAt(0)->SetMaterial("alu");
        // The question checked on closing contains this file name, so the two must be changed
        // together. The work folder is new for each test, so the name cannot clash.
        const QString path = bed.WorkFolder() + "/job.anj";
        EXPECT_TRUE(doc.Save(path).Ok());
        return path;
    }

    ShellTestBed bed;
    CDocManager* docs = nullptr;
    QString m_plate;
};

TEST_P(UnsavedChangesTest, ClosingAsksAndYesSavesTheChange) {
    const ChangeCase& c = GetParam();
    const QString path = WriteJob(c.saved);
    CChildFrame* frame = docs->OpenDocumentFile(path);
    ASSERT_NE(frame, nullptr);
    // The combine question of the Disc page, should it come.
    bed.ui->messageAnswers = {MsgAnswer::Yes};
    c.change(ViewOf(*frame));

    // Drops what the change itself may have asked, so the list checked below holds just the
    // messages of closing.
    bed.ui->messages.clear();
    // Set again, because the change may or may not have used up the first answer.
    bed.ui->messageAnswers = {MsgAnswer::Yes};
    EXPECT_TRUE(frame->close());
    // The closed window must be gone before the same path is opened again, so that the second open
    // reads the file and does not meet the old job.
    Settle();
    // Compares the whole list: exactly one question, with this text. A missing question and an
    // extra message both fail.
    ASSERT_EQ(bed.ui->MessageTexts(), QStringList{"Save changes to job.anj?"});

    CChildFrame* again = docs->OpenDocumentFile(path);
    ASSERT_NE(again, nullptr);
    // Loading must not count as a change, or a job would ask to be saved right after opening.
    EXPECT_FALSE(again->GetDocument().IsModified());
    c.reopened(again->GetDocument());
}

INSTANTIATE_TEST_SUITE_P(EveryStoredChange, UnsavedChangesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ChangeCase>& testCase) {
                             // Makes the names readable, for example ".../Kerf" instead of a
                             // running number.
                             return testCase.param.name;
                         });

// Runs once on the parameterised fixture; this works as long as neither the fixture nor the test
// calls GetParam.
TEST_F(UnsavedChangesTest, VisitingEveryPageOfAReopenedJobClosesWithoutAQuestion) {
    CChildFrame* frame = docs->OpenDocumentFile(WriteJob(Saved::Result));
    ASSERT_NE(frame, nullptr);
    CSSheet& sheet = ViewOf(*frame).GetSheet();
    // Setting comes twice: in the middle, so that leaving it hands over its fields, and last, so
    // that it is still active on closing. In both cases unchanged fields must not mark the job as
    // modified.
    for (int page : {CSSheet::kDisc, CSSheet::kRings, CSSheet::kSetting, CSSheet::kSummary, CSSheet::kDetails,
                     CSSheet::kSetting})
        ASSERT_TRUE(sheet.SetActivePage(page)) << page;
    bed.ui->messages.clear();
    EXPECT_TRUE(frame->close());
    Settle();
    // No message at all is allowed, not just no save question; the texts are printed if one comes.
    EXPECT_TRUE(bed.ui->messages.empty()) << bed.ui->MessageTexts().join("|").toStdString();
}

} // namespace
