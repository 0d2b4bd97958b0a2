/*
 * Creates the job window that the page tests work on and fills it through grids, the document or a
 * CSV file. MakeView may be called again once a test has changed the document; grids and pages
 * taken from the earlier view are gone after that.
 */
#include "PagesTestApp.h"

#include "app/pages/CSSheet.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/Profile.h"
#include "model/CStock.h"
#include "support/dialogs/DialogTestApp.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

void JobViewTest::SetUp() {
    MakeView();
}

void JobViewTest::TearDown() {
    m_view.reset();
}

void JobViewTest::MakeView() {
    m_view.reset();
    m_settings.Load();
    m_view = std::make_unique<CJobView>(m_doc, m_settings);
    m_view->OnInitialUpdate();
    m_view->show();
}

void JobViewTest::Type(CSGridWnd& grid, int row, int col, const QString& text) {
    // Only ever adds rows, so typing into row 1 leaves later rows in place.
    if (grid.GetRowCount() < row)
        grid.SetRowCount(row);
    grid.SetValueRange(CGridRange::Cell(row, col), text);
    grid.SetModifiedFlag(true);
}

void JobViewTest::AddPlate(const QString& name, double length, double width, int quantity) {
    m_doc.AddStock(std::make_unique<CStock>(name, length, width, quantity, QString(), QString(),
                                            m_doc.GetDefaultThickness(), m_doc.GetDefaultMaterial(),
                                            QStringList(), -1.0, 0.0, 0.0, 0.0, 0.0, 0));
}

bool JobViewTest::ImportCsvFile(QPushButton& button, const QByteArray& bytes, const QString& section,
                                int fields) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("import.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    QString mapping;
    // Four fields give "1::2::3::4::", with the separator after the last number too.
    for (int k = 1; k <= fields; ++k)
        mapping += QString::number(k) + QStringLiteral("::");
    WriteProfileString(section, QStringLiteral("MappedColumnNos"), mapping);
    m_ui->openAnswers = {path};
    bool accepted = false;
    // Must be set up before the click, because click() returns only after the connected slots have
    // run.
    AcceptNextCsvImportDialog(accepted);
    button.click();
    return accepted;
}
