/*
 * Puts a sample job into a CAnulexDoc, shows the job window or a dialog, and saves what it paints
 * as PNG files. WriteTutorPictures walks kShots, and ShootPage builds a new document, services and
 * view for each entry, so one picture's job never carries over into the next. The two dialogs need
 * no document and go through Shoot afterwards. A failure comes back as nullopt and turns the whole
 * result into an empty list, while files already written stay in the folder. Widgets are shown and
 * events processed, so a QApplication must exist first.
 */
#include "TutorPictures.h"

#include "app/pages/CDiscPage.h"
#include "app/pages/CJobView.h"
#include "app/pages/CPageScrollArea.h"
#include "app/pages/CRingsPage.h"
#include "app/pages/CSSheet.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/UnitSystem.h"
#include "inventory/CsDefInventory.h"
#include "inventory/CsMateDb.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"
#include "inventory/dialogs/CStockmarginSettingDlg.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// The library is written before the inventory is created over the same folder, so mate.db is in
// place whenever the inventory looks for it. The inventory that was installed before is kept for
// the destructor to put back.
CTutorWindowServices::CTutorWindowServices() {
    m_settings.Load();
    QSaveFile library(m_inventoryFolder.filePath(QStringLiteral("mate.db")));
    const std::vector<std::uint8_t> bytes = CsMateDb().StoreBytes();
    if (library.open(QIODevice::WriteOnly) &&
        library.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()))
        library.commit();
    m_previousInventory = InstallInventory(std::make_unique<CsDefInventory>(m_inventoryFolder.path()));
}

// The body runs before the members are destroyed, so the inventory over the temporary folder is
// replaced while that folder still exists; QTemporaryDir deletes it afterwards.
CTutorWindowServices::~CTutorWindowServices() {
    InstallInventory(std::move(m_previousInventory));
}

namespace {

// One row of a parts table. A disc has no hole, so its id is 0.
struct TutorPart {
    const char* name;
    double od;
    double id;
    int quantity;
};

// The parts as the tutorial's tables give them, in the order typed.
constexpr TutorPart kDiscs[] = {{"D120", 120.0, 0.0, 12}, {"D80", 80.0, 0.0, 20}};
// The sizes fit into each other: R250 goes into the 300 hole of R500 with 25 to spare all round
// when centred, and D120 into the 140 hole of R250 with 10.
constexpr TutorPart kRings[] = {{"R500", 500.0, 300.0, 4}, {"R250", 250.0, 140.0, 8}};

// Thickness and material are the document's defaults, the same that AddParts uses, so the plate
// and the parts agree.
void AddPlate(CAnulexDoc& doc, const QString& name, double length, double width, int quantity) {
    doc.AddStock(std::make_unique<CStock>(name, length, width, quantity, QString(), QString(),
                                          doc.GetDefaultThickness(), doc.GetDefaultMaterial(), QStringList(),
                                          -1.0, 10.0, 10.0, 10.0, 10.0, 0));
}

// The parameter takes arrays of exactly two parts, so a table of another length does not compile;
// TypeParts relies on the same count for its rows.
void AddParts(CAnulexDoc& doc, const TutorPart (&parts)[2], EPartKind kind) {
    for (const TutorPart& p : parts)
        doc.AddRing(std::make_unique<CRing>(QString::fromLatin1(p.name), p.od, p.id, p.quantity,
                                            doc.GetDefaultMaterial(), doc.GetDefaultThickness(), QString(),
                                            QStringList(), 0.0, kind, 0));
}

// The parts typed into a part page's table, not yet stored.
void TypeParts(CSGridWnd& grid, const TutorPart (&parts)[2], EPartKind kind) {
    // Up to ten significant digits without trailing zeros: 120.0 becomes "120".
    const auto number = [](double x) { return QString::number(x, 'g', 10); };
    grid.SetRowCount(2);
    for (int r = 1; r <= 2; ++r) {
        const TutorPart& p = parts[r - 1];
        grid.SetValueRange(CGridRange::Cell(r, CPartPage::kName), QString::fromLatin1(p.name));
        grid.SetValueRange(CGridRange::Cell(r, CPartPage::kOd), number(p.od));
        // Discs leave the inner diameter cell alone instead of showing a 0.
        if (kind == EPartKind::Ring)
            grid.SetValueRange(CGridRange::Cell(r, CPartPage::kId), number(p.id));
        grid.SetValueRange(CGridRange::Cell(r, CPartPage::kQty), QString::number(p.quantity));
    }
    grid.SetModifiedFlag(true);
}

// Desktops that put icons on dialog buttons, as the program's own X11
// desktop does, give them the style's standard pictures; the offscreen
// platform gives none, so the pictures add them as such a desktop would.
void ShowButtonIcons(QWidget& dialog) {
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            const QDialogButtonBox::StandardButton which = box->standardButton(button);
            // An icon the desktop has already set is kept, and buttons other than OK and Cancel
            // stay as they are.
            if (!button->icon().isNull() ||
                (which != QDialogButtonBox::Ok && which != QDialogButtonBox::Cancel))
                continue;
            button->setIcon(box->style()->standardIcon(
                which == QDialogButtonBox::Ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton,
                nullptr, button));
        }
    }
}

// QSaveFile replaces the target only on commit, so a failed save leaves an earlier picture of that
// name untouched.
bool SavePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

// Lets the pages finish their queued layout and painting before a grab.
void Settle() {
    // Handling one event can queue others, such as a repaint after a layout, so one pass may not
    // be enough. Three is a fixed number of passes, not a check that the queue is empty.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct PageShot {
    int page;
    const char* fileName;
    // Must equal the alt text the help files give the picture; a test compares the two.
    const char* window;
    // What the job holds when the tutorial's step shows this page; the part
    // pages show the parts just typed, before the page stores them.
    TutorStage stage;
};

// The pictures are written and listed in this order. The Disc page has stage Plate, because
// ShootPage types the discs into its grid while the document holds only the plate; the Rings page
// likewise starts from Discs.
constexpr PageShot kShots[] = {
    {CSSheet::kStocks, "stocks-page.png", "Stocks page", TutorStage::Plate},
    {CSSheet::kDisc, "disc-page.png", "Disc page", TutorStage::Plate},
    {CSSheet::kRings, "rings-page.png", "Rings page", TutorStage::Discs},
    {CSSheet::kSetting, "setting-page.png", "Setting page", TutorStage::Settings},
    {CSSheet::kSummary, "summary-page.png", "Summary page", TutorStage::Optimised},
    {CSSheet::kDetails, "details-page.png", "Details page", TutorStage::Optimised},
};

// A drawing list whose ring names are built from two of its columns, as the
// manual's example does.
constexpr char kDrawingList[] = "Drawing,Pos,OD,ID,Qty\n"
                                "F100,3,500,300,4\n"
                                "F100,4,250,140,8\n"
                                "F200,1,320,180,2\n";

bool WriteText(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

std::optional<TutorPicture> Shoot(QWidget& window, const QString& folder, const char* fileName,
                                  const char* name) {
    // Icons can widen the buttons, so they go on before the dialog is shown and laid out.
    ShowButtonIcons(window);
    window.show();
    Settle();
    const QImage image = window.grab().toImage();
    const QString file = QString::fromLatin1(fileName);
    if (!SavePng(image, QDir(folder).filePath(file)))
        return std::nullopt;
    // Empty tabs mark a dialog picture; the tests take pictures with tabs as pages and check only
    // those for size and scroll bars.
    return TutorPicture{file, QString::fromLatin1(name), image.size(), {}, false};
}

// The Rings page's import with the names made by the expression $1-$2.
std::optional<TutorPicture> ShootCsvImport(const QString& folder) {
    QTemporaryDir work;
    const QString csv = QDir(work.path()).filePath(QStringLiteral("drawings.csv"));
    // Validity is tested first: without a temporary folder its path is empty, and the CSV would
    // land in the current directory. The folder lives until the function returns, so the file
    // outlasts the dialog.
    if (!work.isValid() || !WriteText(csv, kDrawingList))
        return std::nullopt;
    CCsvImportSetDlg dialog({"Ring", "OD", "ID", "Qty", "Remarks"}, {"D1", "1524", "50.8", "10", "Ring1"},
                            QStringLiteral("CSV Rings Input..."), csv, QStringLiteral("Ring_Csv"), 3);
    dialog.EnsureInitialized();
    CSGridWnd& mapping = *dialog.MappingGrid();
    // One choice per field, in the order of the names given to the dialog: Ring, OD, ID, Qty,
    // Remarks.
    const char* columns[5] = {"<Expression>", "OD", "ID", "Qty", "<Expression>"};
    for (int r = 1; r <= 5; ++r)
        mapping.SetValueRange(CGridRange::Cell(r, 2), QString::fromLatin1(columns[r - 1]));
    // Row 1 is the ring name. With Drawing and Pos as the two columns, the first line of the list
    // gives F100-3.
    mapping.SetValueRange(CGridRange::Cell(1, 4), QStringLiteral("$1-$2"));
    return Shoot(dialog, folder, "csv-import-dialog.png", "Csv Import Settings dialog");
}

std::optional<TutorPicture> ShootStockMargins(const QString& folder) {
    CStockmarginSettingDlg dialog(1);
    dialog.EnsureInitialized();
    return Shoot(dialog, folder, "stock-margins-dialog.png", "Stock Margins... dialog");
}

} // namespace

// Stages add up, because each test is >= on the enumerators' order: Discs gives the plate and both
// discs, but no rings or project details. A new stage must therefore be declared in its place in
// the sequence. Nothing is cleared first, so the document should be empty.
void FillTutorJob(CAnulexDoc& doc, TutorStage stage) {
    // A fixed date, so the pictures do not change from day to day.
    CSetting& setting = doc.GetJob().GetSetting();
    // The tutorial's text names this date too, and a test compares them.
    setting.SetDate(COleDate::FromParts(2026, 12, 1));
    doc.SetMarginMode(1); // "Same Margin on all sides."
    AddPlate(doc, QStringLiteral("P2000"), 2000.0, 1000.0, 4);
    if (stage >= TutorStage::Discs)
        AddParts(doc, kDiscs, EPartKind::Disc);
    if (stage >= TutorStage::Rings)
        AddParts(doc, kRings, EPartKind::Ring);
    if (stage >= TutorStage::Settings) {
        setting.SetProject(QStringLiteral("Flanges"));
        setting.SetCustomer(QStringLiteral("Workshop"));
        setting.SetJobNo(QStringLiteral("J-101"));
        setting.SetPreparedBy(QStringLiteral("AB"));
        setting.SetNestingMode(CSetting::kConcentric);
        // Kerf and allowance are also quoted in the tutorial's text, so a change here has to be
        // made there as well.
        setting.SetKerf(1.5);
        setting.SetAllowance(2.0);
    }
    // Comes last, so that the run sees all parts and settings. The job has 12 + 20 + 4 + 8 = 44
    // parts, and a test expects them on one sheet.
    if (stage >= TutorStage::Optimised)
        doc.Optimize();
}

namespace {

// Areas on hidden tabs are not visible, so this finds the active page's area. Before the view is
// shown it finds none.
CPageScrollArea* ShownPageArea(CJobView& view) {
    for (CPageScrollArea* area : view.findChildren<CPageScrollArea*>())
        if (area->isVisible())
            return area;
    return nullptr;
}

bool Scrolls(const CPageScrollArea& area) {
    return area.horizontalScrollBar()->isVisible() || area.verticalScrollBar()->isVisible();
}

// The window grows by what the page lacks until it shows without scroll bars.
void FitShownPage(CJobView& view) {
    // Each round measures again, since a resize can change the layout. If three rounds are not
    // enough, ShootPage still records the scroll bars in the picture.
    for (int i = 0; i < 3; ++i) {
        CPageScrollArea* area = ShownPageArea(view);
        if (!area || !Scrolls(*area))
            return;
        const QWidget& page = *area->widget();
        const QSize needed = page.minimumSizeHint().expandedTo(page.minimumSize());
        // maximumViewportSize leaves out the scroll bars, so their own width is not counted as
        // lacking. Needing 1040 x 600 with 980 x 620 available gives 60 x 0, and the window grows
        // in width only.
        const QSize lacking = (needed - area->maximumViewportSize()).expandedTo(QSize(0, 0));
        // When the sizes already fit but a bar is still showing, one extra pixel each way forces a
        // new layout; a resize by nothing would change nothing.
        view.resize(view.size() + (lacking.isNull() ? QSize(1, 1) : lacking));
        Settle();
    }
}

// The view refers to the document and the services, so it is declared after them and destroyed
// before them.
std::optional<TutorPicture> ShootPage(const PageShot& shot, const QString& folder) {
    CAnulexDoc doc;
    FillTutorJob(doc, shot.stage);
    CTutorWindowServices services;
    CJobView view(doc, services.Settings());
    view.resize(kTutorPictureWidth, kTutorPictureHeight);
    view.OnInitialUpdate();
    view.show();
    Settle();
    CSSheet& sheet = view.GetSheet();
    if (!sheet.SetActivePage(shot.page))
        return std::nullopt;
    if (shot.page == CSSheet::kDisc)
        TypeParts(*sheet.DiscPage().Grid(), kDiscs, EPartKind::Disc);
    else if (shot.page == CSSheet::kRings)
        TypeParts(*sheet.RingsPage().Grid(), kRings, EPartKind::Ring);
    Settle();
    FitShownPage(view);
    const QImage image = view.grab().toImage();
    const QString name = QString::fromLatin1(shot.fileName);
    if (!SavePng(image, QDir(folder).filePath(name)))
        return std::nullopt;
    TutorPicture picture{name, QString::fromLatin1(shot.window), image.size(), {}, false};
    // The tab texts tell whether the job has a result: "Summary-x" before optimising, "Summary"
    // after.
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        picture.tabs << sheet.TabBar().tabText(i);
    const CPageScrollArea* area = ShownPageArea(view);
    // A page without a visible area counts as scrolling, so the test fails on it instead of
    // passing unnoticed.
    picture.scrolls = !area || Scrolls(*area);
    return picture;
}

} // namespace

std::vector<TutorPicture> WriteTutorPictures(const QString& folder) {
    if (!QDir().mkpath(folder))
        return {};
    // As the program starts: the units of the profile (MKS when it has none).
    CUnitSettings().LoadUnitSettings();
    std::vector<TutorPicture> written;
    for (const PageShot& shot : kShots) {
        const auto picture = ShootPage(shot, folder);
        if (!picture)
            return {};
        written.push_back(*picture);
    }
    // With the six pages these make eight pictures, the number of lines the tool's test expects.
    for (auto shoot : {&ShootStockMargins, &ShootCsvImport}) {
        const auto picture = shoot(folder);
        if (!picture)
            return {};
        written.push_back(*picture);
    }
    return written;
}
