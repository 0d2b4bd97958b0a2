/*
 * Makes the pictures for the manual: it fills a job with fixed contents, shows it in a job window
 * and saves the pages and two dialogs as PNG files. WriteTutorPictures runs the whole: the page
 * shots come from one view in the order of kShots, the dialog shots from functions that build
 * their own dialog and hand it to Shoot. Each saved picture is reported with its file name, window
 * name and pixel size. The first failure ends the run with an empty list, though pictures saved
 * before it stay in the folder.
 */
#include "TutorPictures.h"

#include "app/pages/CJobView.h"
#include "app/pages/CSSheet.h"
#include "foundation/grid/CSGridWnd.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"
#include "inventory/dialogs/CStockmarginSettingDlg.h"
#include "model/CAnulexDoc.h"
#include "model/CRing.h"
#include "model/CStock.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace {

// The -1.0 stands for a plate without a cost. The four margins are equal, which suits the margin
// mode set in FillTutorJob.
void AddPlate(CAnulexDoc& doc, const QString& name, double length, double width, int quantity) {
    doc.AddStock(std::make_unique<CStock>(name, length, width, quantity, QString(), QString(),
                                          doc.GetDefaultThickness(), doc.GetDefaultMaterial(), QStringList(),
                                          -1.0, 10.0, 10.0, 10.0, 10.0, 0));
}

// A disc is passed with an inner diameter of 0; `kind` is given as well and not worked out from
// the diameters.
void AddPart(CAnulexDoc& doc, const QString& name, double od, double id, int quantity, EPartKind kind) {
    doc.AddRing(std::make_unique<CRing>(name, od, id, quantity, doc.GetDefaultMaterial(),
                                        doc.GetDefaultThickness(), QString(), QStringList(), 0.0, kind, 0));
}

bool SavePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a picture that fails to open or encode
    // leaves an earlier file of that name untouched.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

// Lets the pages finish their queued layout and painting before a grab.
void Settle() {
    // Handling one event can queue others, such as a repaint after a layout, so a single pass
    // might not be enough.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct PageShot {
    int page;
    const char* fileName;
    const char* window;
};

constexpr PageShot kShots[] = {
    {CSSheet::kStocks, "stocks-page.png", "Stocks page"},
    {CSSheet::kDisc, "disc-page.png", "Disc page"},
    {CSSheet::kRings, "rings-page.png", "Rings page"},
    {CSSheet::kSetting, "setting-page.png", "Setting page"},
    {CSSheet::kSummary, "summary-page.png", "Summary page"},
    {CSSheet::kDetails, "details-page.png", "Details page"},
};

// A drawing list whose ring names are built from two of its columns, as the
// manual's example does.
constexpr char kDrawingList[] = "Drawing,Pos,OD,ID,Qty\n"
                                "F100,3,500,300,4\n"
                                "F100,4,250,140,8\n"
                                "F200,1,320,180,2\n";

bool WriteText(const QString& path, const QByteArray& text) {
    QSaveFile file(path);
    // write returns the number of bytes taken, or -1 on an error, so a short write also counts as
    // a failure.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

std::optional<TutorPicture> Shoot(QWidget& window, const QString& folder, const char* fileName,
                                  const char* name) {
    // The window has to be shown and settled first, so that the grab has its final layout. The
    // caller keeps ownership of the window.
    window.show();
    Settle();
    const QImage image = window.grab().toImage();
    const QString file = QString::fromLatin1(fileName);
    if (!SavePng(image, QDir(folder).filePath(file)))
        return std::nullopt;
    return TutorPicture{file, QString::fromLatin1(name), image.size()};
}

// The Rings page's import with the names made by the expression $1-$2.
std::optional<TutorPicture> ShootCsvImport(const QString& folder) {
    // The folder and the CSV file in it are deleted when this function returns. The dialog is
    // declared later and so is destroyed first, while its file still exists.
    QTemporaryDir work;
    const QString csv = QDir(work.path()).filePath(QStringLiteral("drawings.csv"));
    if (!work.isValid() || !WriteText(csv, kDrawingList))
        return std::nullopt;
    CCsvImportSetDlg dialog({"Ring", "OD", "ID", "Qty", "Remarks"}, {"D1", "1524", "50.8", "10", "Ring1"},
                            QStringLiteral("CSV Rings Input..."), csv, QStringLiteral("Ring_Csv"), 3);
    // Called before the mapping grid is touched, since the rows filled below must be there.
    dialog.EnsureInitialized();
    CSGridWnd& mapping = *dialog.MappingGrid();
    // One entry for each ring field, in the order of the list given to the dialog. Ring and
    // Remarks have no column of their own in the drawing list and so use an expression.
    const char* columns[5] = {"<Expression>", "OD", "ID", "Qty", "<Expression>"};
    for (int r = 1; r <= 5; ++r)
        mapping.SetValueRange(CGridRange::Cell(r, 2), QString::fromLatin1(columns[r - 1]));
    // $1 and $2 are the columns Drawing and Pos, so the first line of kDrawingList gives the name
    // F100-3. The expression of the remarks row is not set here.
    mapping.SetValueRange(CGridRange::Cell(1, 4), QStringLiteral("$1-$2"));
    return Shoot(dialog, folder, "csv-import-dialog.png", "Csv Import Settings dialog");
}

std::optional<TutorPicture> ShootStockMargins(const QString& folder) {
    CStockmarginSettingDlg dialog(1);
    dialog.EnsureInitialized();
    return Shoot(dialog, folder, "stock-margins-dialog.png", "Stock Margins... dialog");
}

} // namespace

void FillTutorJob(CAnulexDoc& doc) {
    // A fixed date and fixed texts, so the pictures do not change from day to day.
    CSetting& setting = doc.GetJob().GetSetting();
    setting.SetDate(COleDate::FromParts(2026, 12, 1));
    setting.SetProject(QStringLiteral("Flanges"));
    setting.SetCustomer(QStringLiteral("Workshop"));
    setting.SetJobNo(QStringLiteral("J-101"));
    setting.SetPreparedBy(QStringLiteral("AB"));
    setting.SetNestingMode(CSetting::kConcentric);
    setting.SetKerf(1.5);
    setting.SetAllowance(2.0);
    doc.SetMarginMode(1); // "Same Margin on all sides."
    AddPlate(doc, QStringLiteral("P2000"), 2000.0, 1000.0, 4);
    AddPart(doc, QStringLiteral("D120"), 120.0, 0.0, 12, EPartKind::Disc);
    AddPart(doc, QStringLiteral("D80"), 80.0, 0.0, 20, EPartKind::Disc);
    AddPart(doc, QStringLiteral("R500"), 500.0, 300.0, 4, EPartKind::Ring);
    AddPart(doc, QStringLiteral("R250"), 250.0, 140.0, 8, EPartKind::Ring);
    // Runs last, once settings, plates and parts are in place, so that the summary and details
    // pages have a result to show.
    doc.Optimize();
}

std::vector<TutorPicture> WriteTutorPictures(const QString& folder) {
    // mkpath also succeeds when the folder is already there, so the pictures can be written again
    // into the same place.
    if (!QDir().mkpath(folder))
        return {};
    CAnulexDoc doc;
    // The job is complete before the view is built and updated, so the pages open on the finished
    // data.
    FillTutorJob(doc);
    CJobView view(doc);
    view.resize(kTutorPictureWidth, kTutorPictureHeight);
    view.OnInitialUpdate();
    view.show();
    Settle();
    std::vector<TutorPicture> written;
    for (const PageShot& shot : kShots) {
        // A page can refuse to be left; without this check the next picture would show the wrong
        // page under its name.
        if (!view.GetSheet().SetActivePage(shot.page))
            return {};
        Settle();
        const QImage image = view.grab().toImage();
        const QString name = QString::fromLatin1(shot.fileName);
        if (!SavePng(image, QDir(folder).filePath(name)))
            return {};
        written.push_back({name, QString::fromLatin1(shot.window), image.size()});
    }
    // Both functions have the same signature, which lets them share one list; another dialog shot
    // can join it if it takes the folder and returns an optional picture.
    for (auto shoot : {&ShootStockMargins, &ShootCsvImport}) {
        const auto picture = shoot(folder);
        if (!picture)
            return {};
        written.push_back(*picture);
    }
    return written;
}
