#include "PagesTestApp.h"
#include "app/pages/CDiscPage.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "app/pages/CSettingPage.h"
#include "app/pages/CStockPage.h"
#include "foundation/controls/CMeasureEdit.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/GridExpressions.h"
#include "foundation/units/DecimalText.h"
#include "inventory/CsStockRec.h"
#include "model/JobFile.h"
#include "support/QStringPrinter.h"
#include "support/dialogs/DialogTestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

// Every way a number enters a job from the pages, with the numbers the job
// file refuses: each is refused where it enters, with the reason, and the job
// the program then saves opens again.

namespace {

enum class EKind {
    UnitLength,  // a length typed in the user's unit (OD, a plate's length)
    PlainLength, // a length typed as millimetres (a plate's thickness, a margin)
    AnyNumber,   // any finite number (a plate's cost)
};

enum class ERoute { Typed, Pasted, Computed };

struct CellRoute {
    const char* name;
    int page;
    int col;
    EKind kind;
    const char* heading;
    // The column's own message for a number below its smallest, which typing
    // checks first; null when it has none.
    const char* belowSmallest;
};

const CellRoute kCells[] = {
    {"Disc OD", CSSheet::kDisc, CPartPage::kOd, EKind::UnitLength, "OD",
     "Length of Part should be minimum 0.1"},
    {"Ring ID", CSSheet::kRings, CPartPage::kId, EKind::UnitLength, "ID",
     "Width of part should be minimum 0.1"},
    {"Ring Thk", CSSheet::kRings, CPartPage::kThk, EKind::UnitLength, "Thk", nullptr},
    {"Plate Length", CSSheet::kStocks, CStockPage::kLength, EKind::UnitLength, "Length",
     "Length of Stock should be minimum 0.1"},
    {"Plate Width", CSSheet::kStocks, CStockPage::kWidth, EKind::UnitLength, "Width",
     "Width of Stock should be minimum 0.1"},
    {"Plate Thk", CSSheet::kStocks, CStockPage::kThk, EKind::PlainLength, "Thk", nullptr},
    {"Plate Lm", CSSheet::kStocks, CStockPage::kLeftMargin, EKind::PlainLength, "Lm", "Cannot be negative"},
    {"Plate Bm", CSSheet::kStocks, CStockPage::kBottomMargin, EKind::PlainLength, "Bm", "Cannot be negative"},
    {"Plate Cost", CSSheet::kStocks, CStockPage::kCost, EKind::AnyNumber, "Cost/Piece",
     "Cost of Stock cannot be zero or less than that"},
};

// The numbers the job file refuses as lengths (and the ones it refuses as
// any number), and a negative one that passed every check before.
const char* const kValues[] = {"1e9", "1e308", "inf", "nan", "-1e9"};

// The value as the message names it: a unit cell shows its number in the
// user's unit (here millimetres to 3 decimals), by its first 64 characters.
QString Shown(const QString& text, bool formatted) {
    if (!formatted || IsNonFiniteNumberText(text))
        return text;
    const QString number = FormatDecimal(ParseDouble(text), 3, 1);
    return number.size() > 64 ? number.left(64) + QStringLiteral("...") : number;
}

std::pair<int, int> Current(const CSGridWnd& grid) {
    int row = 0, col = 0;
    grid.GetCurrentCell(row, col);
    return {row, col};
}

// Why the value is refused by this route; empty when it is taken.
QString Refusal(const CellRoute& cell, ERoute route, const QString& text) {
    const bool notNumber = IsNonFiniteNumberText(text);
    const double number = ParseDouble(text);
    // Only typing holds a number to the column's smallest; the rest are held
    // to what the job file keeps.
    if (route == ERoute::Typed && number < 0 && cell.belowSmallest)
        return QString::fromLatin1(cell.belowSmallest);
    if (cell.kind == EKind::AnyNumber && !notNumber)
        return QString();
    const bool formatted = cell.kind == EKind::UnitLength || route == ERoute::Computed;
    const QString field = QStringLiteral("%1 \"%2\"").arg(cell.heading, Shown(text, formatted));
    const QString limit =
        cell.kind == EKind::UnitLength ? QStringLiteral("100000000 mm") : QStringLiteral("100000000");
    QString why = notNumber    ? field + QStringLiteral(" is not a number")
                  : number < 0 ? field + QStringLiteral(" is less than -") + limit
                               : field + QStringLiteral(" is more than ") + limit;
    if (route == ERoute::Computed)
        why = QStringLiteral("The expression cannot be evaluated:\n") + why;
    return why;
}

class JobNumberRoutesTest : public JobViewTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Every length column shown: per-plate material, a margin per side, costs.
        m_doc.SetMaterialPerStock(true);
        m_doc.SetMarginMode(4);
        m_doc.GetStockCostFlag() = true;
        AddPlate(QStringLiteral("S1"), 2000, 1000, 2);
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("D1"), 100.0, 0.0, 2, m_doc.GetDefaultMaterial(),
                                              m_doc.GetDefaultThickness(), QString(), QStringList(), 0.0,
                                              EPartKind::Disc, 0));
        m_doc.AddRing(std::make_unique<CRing>(QStringLiteral("R1"), 200.0, 100.0, 2,
                                              m_doc.GetDefaultMaterial(), m_doc.GetDefaultThickness(),
                                              QString(), QStringList(), 0.0, EPartKind::Ring, 0));
        JobViewTest::SetUp();
        QApplication::setActiveWindow(m_view.get());
    }

    CSGridWnd& Open(int page) {
        EXPECT_TRUE(m_view->GetSheet().SetActivePage(page));
        if (page == CSSheet::kStocks)
            return *m_view->GetSheet().StockPage().Grid();
        return page == CSSheet::kDisc ? *m_view->GetSheet().DiscPage().Grid()
                                      : *m_view->GetSheet().RingsPage().Grid();
    }
    bool Leave() { return m_view->GetSheet().SetActivePage(CSSheet::kSetting); }

    // Types the text into the cell and presses Tab; a refused text stays in
    // the editor and is taken back with Escape. The messages shown.
    QStringList TypeAndTab(CSGridWnd& grid, int row, int col, const QString& text) {
        m_ui->messages.clear();
        EXPECT_TRUE(grid.SetCurrentCell(row, col));
        grid.setFocus();
        grid.edit(grid.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid.CurrentEditor());
        if (!editor) {
            ADD_FAILURE() << "no editor";
            return {};
        }
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Tab);
        const QStringList shown = m_ui->MessageTexts();
        if (grid.IsEditing()) {
            EXPECT_EQ(editor->text(), text);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        m_ui->messages.clear();
        return shown;
    }

    // The job the program holds now is saved and opens again.
    void ExpectSavedJobReopens() {
        const QString path = m_dir.filePath(QStringLiteral("job.anj"));
        const CJobFileResult saved = m_doc.Save(path);
        ASSERT_TRUE(saved.Ok()) << saved.message.toStdString();
        CJobData read;
        const CJobFileResult opened = LoadJobFile(path, read);
        EXPECT_TRUE(opened.Ok()) << opened.message.toStdString();
    }

    // Every number the job holds, as the job file keeps it.
    bool JobHoldsOnlyFileNumbers() const {
        for (int i = 0; i < m_doc.GetRingCount(); ++i) {
            const CRing& r = *m_doc.GetRingAt(i);
            for (double length : {r.GetOuterDiameter(), r.GetInnerDiameter(), r.GetThickness()})
                if (!(std::fabs(length) <= 1e8))
                    return false;
        }
        for (int i = 0; i < m_doc.GetStockCount(); ++i) {
            const CStock& s = *m_doc.GetStockAt(i);
            for (double length : {s.GetLength(), s.GetWidth(), s.GetThickness(), s.GetLeftMargin(),
                                  s.GetRightMargin(), s.GetTopMargin(), s.GetBottomMargin()})
                if (!(std::fabs(length) <= 1e8))
                    return false;
            if (!std::isfinite(s.GetCostPerPlate()))
                return false;
        }
        return true;
    }

    ScopedLengthUnit m_mm{QStringLiteral("mm"), 3, 1};
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(JobNumberRoutesTest, ATypedNumberTheJobFileRefusesStaysInTheEditorWithTheReason) {
    for (const CellRoute& cell : kCells) {
        for (const char* value : kValues) {
            const QString text = QString::fromLatin1(value);
            SCOPED_TRACE(std::string(cell.name) + " typed " + value);
            CSGridWnd& grid = Open(cell.page);
            const int row = 1;
            const QString before = grid.GetValueRowCol(row, cell.col);
            const QString why = Refusal(cell, ERoute::Typed, text);
            EXPECT_EQ(TypeAndTab(grid, row, cell.col, text),
                      why.isEmpty() ? QStringList() : QStringList{why});
            if (!why.isEmpty()) {
                EXPECT_EQ(grid.GetValueRowCol(row, cell.col), before);
            }
            ASSERT_TRUE(Leave()) << m_ui->MessageTexts().join('|').toStdString();
            EXPECT_TRUE(JobHoldsOnlyFileNumbers());
            ExpectSavedJobReopens();
        }
    }
}

// A paste reaches the cells without the typing check: leaving the page holds
// what was pasted to what the job file keeps, and moves to the cell.
TEST_F(JobNumberRoutesTest, APastedNumberTheJobFileRefusesKeepsThePageOpen) {
    for (const CellRoute& cell : kCells) {
        for (const char* value : kValues) {
            const QString text = QString::fromLatin1(value);
            SCOPED_TRACE(std::string(cell.name) + " pasted " + value);
            CSGridWnd& grid = Open(cell.page);
            const QString before = grid.GetValueRowCol(1, cell.col);
            ASSERT_TRUE(grid.SetCurrentCell(1, cell.col));
            QGuiApplication::clipboard()->setText(text);
            ASSERT_TRUE(grid.PasteAddingRows());
            grid.SetCurrentCell(1, CPartPage::kName);
            m_ui->messages.clear();
            const QString why = Refusal(cell, ERoute::Pasted, text);
            EXPECT_EQ(Leave(), why.isEmpty());
            EXPECT_EQ(m_ui->MessageTexts(), why.isEmpty() ? QStringList() : QStringList{why});
            if (!why.isEmpty()) {
                EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), cell.page);
                EXPECT_EQ(Current(grid), std::make_pair(1, cell.col));
                Type(grid, 1, cell.col, before);
                ASSERT_TRUE(Leave()) << m_ui->MessageTexts().join('|').toStdString();
            }
            EXPECT_TRUE(JobHoldsOnlyFileNumbers());
            ExpectSavedJobReopens();
        }
    }
}

// "Evaluate Expression..." gives numbers, never one that is no finite
// double (the parser refuses those): one beyond the cell's limit leaves the
// cells as they were.
TEST_F(JobNumberRoutesTest, AComputedNumberTheJobFileRefusesLeavesTheCells) {
    for (const CellRoute& cell : kCells) {
        for (const char* value : kValues) {
            const QString text = QString::fromLatin1(value);
            if (IsNonFiniteNumberText(text))
                continue;
            SCOPED_TRACE(std::string(cell.name) + " computed " + value);
            CSGridWnd& grid = Open(cell.page);
            const QString before = grid.GetValueRowCol(1, cell.col);
            m_ui->messages.clear();
            const QString why = Refusal(cell, ERoute::Computed, text);
            EXPECT_EQ(
                FillRangeWithExpression(grid, CGridRange::Cell(1, cell.col), EExpressionMode::Evaluate, text),
                why.isEmpty());
            EXPECT_EQ(m_ui->MessageTexts(), why.isEmpty() ? QStringList() : QStringList{why});
            if (!why.isEmpty()) {
                EXPECT_EQ(grid.GetValueRowCol(1, cell.col), before);
            }
            ASSERT_TRUE(Leave()) << m_ui->MessageTexts().join('|').toStdString();
            EXPECT_TRUE(JobHoldsOnlyFileNumbers());
            ExpectSavedJobReopens();
        }
    }
}

// The inventory's file is read as it stands: a plate whose numbers a job
// cannot hold is not taken into the job, and the user is told which.
TEST_F(JobNumberRoutesTest, AnInventoryPlateTheJobFileWouldRefuseIsNotTaken) {
    using Field = std::function<void(CsStockRec&, float)>;
    const Field fields[] = {
        [](CsStockRec& r, float v) { r.length = v; },       [](CsStockRec& r, float v) { r.width = v; },
        [](CsStockRec& r, float v) { r.thickness = v; },    [](CsStockRec& r, float v) { r.leftMargin = v; },
        [](CsStockRec& r, float v) { r.rightMargin = v; },  [](CsStockRec& r, float v) { r.topMargin = v; },
        [](CsStockRec& r, float v) { r.bottomMargin = v; },
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float lengths[] = {1e9f, std::numeric_limits<float>::max(), inf, std::nanf(""), -1e9f};
    std::vector<CsStockRec> records;
    QString ids;
    int id = 100;
    for (const Field& set : fields)
        for (float value : lengths) {
            CsStockRec rec;
            rec.id = ++id;
            rec.material = m_doc.GetDefaultMaterial();
            rec.thickness = static_cast<float>(m_doc.GetDefaultThickness());
            set(rec, value);
            records.push_back(rec);
            ids += QString::number(rec.id) + u'\n';
        }
    for (float cost : {inf, std::nanf("")}) {
        CsStockRec rec;
        rec.id = ++id;
        rec.costPerSheet = cost;
        records.push_back(rec);
        ids += QString::number(rec.id) + u'\n';
    }
    CsStockRec fit;
    fit.id = 7;
    fit.material = m_doc.GetDefaultMaterial();
    fit.thickness = static_cast<float>(m_doc.GetDefaultThickness());
    fit.length = 1e8f;
    fit.costPerSheet = std::numeric_limits<float>::max();
    records.push_back(fit);

    CSGridWnd& grid = Open(CSSheet::kStocks);
    m_ui->messages.clear();
    m_view->GetSheet().StockPage().ImportStockRecords(records);
    EXPECT_EQ(
        m_ui->MessageTexts(),
        QStringList{QStringLiteral("Stocks of following names have a size or cost that is not a number, "
                                   "or a size beyond 100000000 mm, and are not added :\n") +
                    ids});
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetValueRowCol(2, CStockPage::kName), "7");
    ASSERT_TRUE(Leave());
    ASSERT_EQ(m_doc.GetStockCount(), 2);
    EXPECT_DOUBLE_EQ(m_doc.GetStockAt(1)->GetLength(), 1e8);
    EXPECT_TRUE(JobHoldsOnlyFileNumbers());
    ExpectSavedJobReopens();
}

// "Stock Margins..." stores the table before it changes the mode and then
// copies the one margin into the others: a margin no job holds goes neither
// into the job nor, copied, past the next check.
TEST_F(JobNumberRoutesTest, ChangingTheMarginModeCarriesNoRefusedMarginIntoTheJob) {
    CSGridWnd& grid = Open(CSSheet::kStocks);
    CStockPage& page = m_view->GetSheet().StockPage();
    Type(grid, 1, CStockPage::kLeftMargin, QStringLiteral("1e9"));
    m_ui->messages.clear();
    page.ApplyMarginMode(1);
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{"Lm \"1e9\" is more than 100000000"});
    EXPECT_EQ(m_doc.GetStockAt(0)->GetLeftMargin(), 0.0);
    m_ui->messages.clear();
    EXPECT_FALSE(Leave());
    EXPECT_EQ(m_ui->MessageTexts(), QStringList{"Margin \"1e9\" is more than 100000000"});
    page.ApplyMarginMode(0);
    m_ui->messages.clear();
    ASSERT_TRUE(Leave()) << m_ui->MessageTexts().join('|').toStdString();
    EXPECT_EQ(m_doc.GetStockAt(0)->GetLeftMargin(), 0.0);
    EXPECT_EQ(m_doc.GetStockAt(0)->GetBottomMargin(), 0.0);
    EXPECT_TRUE(JobHoldsOnlyFileNumbers());
    ExpectSavedJobReopens();
}

TEST_F(JobNumberRoutesTest, AKerfOrAllowanceTheJobFileRefusesKeepsTheSettingPageOpen) {
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
    CSettingPage& page = m_view->GetSheet().SettingPage();
    const double kerf = m_doc.GetJob().GetSetting().GetKerf();
    const double allowance = m_doc.GetJob().GetSetting().GetAllowance();
    struct Box {
        CMeasureEdit* edit;
        const char* field;
    };
    for (const Box& box : {Box{page.KerfEdit(), "Kerf"}, Box{page.AllowanceEdit(), "Additional Allowance"}}) {
        for (const char* value : kValues) {
            SCOPED_TRACE(std::string(box.field) + " " + value);
            const QString text = QString::fromLatin1(value);
            const QString field = QStringLiteral("%1 \"%2\"").arg(box.field, text);
            const QString why = IsNonFiniteNumberText(text) ? field + QStringLiteral(" is not a length in mm")
                                : ParseDouble(text) < 0
                                    ? field + QStringLiteral(" is less than -100000000 mm")
                                    : field + QStringLiteral(" is more than 100000000 mm");
            const QString shown = box.edit->text();
            m_ui->messages.clear();
            box.edit->setText(text);
            EXPECT_FALSE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
            EXPECT_EQ(m_ui->MessageTexts(),
                      QStringList{why + QStringLiteral(". Please enter a valid length.")});
            EXPECT_EQ(m_view->GetSheet().GetActiveIndex(), CSSheet::kSetting);
            box.edit->setText(shown);
        }
    }
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_doc.GetJob().GetSetting().GetKerf(), kerf);
    EXPECT_EQ(m_doc.GetJob().GetSetting().GetAllowance(), allowance);
    ExpectSavedJobReopens();
}

// In inches 1e308 is too large for millimetres: leaving the box keeps it as
// typed (it used to become 0"), and leaving the page refuses it.
TEST_F(JobNumberRoutesTest, AKerfTooLargeForTheConversionIsKeptAndRefused) {
    ScopedLengthUnit inch(QStringLiteral("inch"), 3, 1);
    ASSERT_TRUE(m_view->GetSheet().SetActivePage(CSSheet::kSetting));
    CMeasureEdit& kerf = *m_view->GetSheet().SettingPage().KerfEdit();
    kerf.setText(QStringLiteral("1e308"));
    kerf.NormalizeText();
    EXPECT_EQ(kerf.text(), "1e308");
    m_ui->messages.clear();
    EXPECT_FALSE(m_view->GetSheet().SetActivePage(CSSheet::kStocks));
    EXPECT_EQ(m_ui->MessageTexts(),
              QStringList{"Kerf \"1e308\" is more than 3937007.874 inch. Please enter a valid length."});
}
