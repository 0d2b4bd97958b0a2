/*
 * Brings the rows of a CSV file into a page's grid in two steps. The page fills a CCsvTemplate,
 * RunCsvImportDialogs lets the user pick a file and hands back its rows as text, and PutCsvRows
 * writes them into the grid. The k-th value of a row belongs to the k-th template field, so the
 * order of the Add calls decides which grid column it lands in.
 */
#include "app/pages/PageCsvImport.h"

#include "foundation/controls/CRestoreCurrDir.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/DecimalText.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"

#include <algorithm>

// Adds one entry to each of the four lists, which must stay equally long because they are matched
// by position.
void CCsvTemplate::Add(const QString& name, const QString& sample, int column, const CCsvFieldRule& rule) {
    names << name;
    samples << sample;
    columns.push_back(column);
    rules.push_back(rule);
}

bool RunCsvImportDialogs(const QString& fileTitle, const QString& importTitle, const QString& profileSection,
                         const CCsvTemplate& fields, QList<QStringList>& rows) {
    // The dialogs may move the current folder; it is put back whatever happens.
    CRestoreCurrDir restore;
    CFileDialogRequest request;
    request.title = fileTitle;
    request.filter = QStringLiteral("Csv File(*.csv)|*.csv|");
    request.defaultSuffix = QStringLiteral("csv");
    request.mustExist = true;
    const QString path = UiServices().GetOpenFileName(request);
    if (path.isEmpty())
        return false;
    CCsvImportSetDlg dlg(fields.names, fields.samples, importTitle, path, profileSection, 3, nullptr);
    dlg.SetFieldRules(fields.rules);
    if (dlg.DoModal() != QDialog::Accepted)
        return false;
    // The caller's list is touched only here, so after a Cancel it is as it was.
    rows = dlg.ImportedRows();
    return true;
}

void PutCsvRows(CSGridWnd& grid, const CCsvTemplate& fields, const QList<QStringList>& rows,
                const std::function<bool(int row)>& isRowUsed) {
    grid.LockUpdate(true);
    // Holds the last row to keep. With 5 rows and the fifth unused it becomes 4, so three imported
    // rows make the count 7 and fill rows 5 to 7. With nothing imported the count is left alone,
    // as setting it to 4 would drop a row.
    int target = grid.GetRowCount();
    if (target > 0 && !isRowUsed(target))
        --target;
    // The rows are made in one step: a table growing row by row would do
    // work for every row already there.
    if (!rows.isEmpty())
        grid.SetRowCount(target + static_cast<int>(rows.size()));
    for (const QStringList& values : rows) {
        ++target;
        // A short row fills the fields it has; the rest stay empty.
        const int n =
            static_cast<int>(std::min(static_cast<std::size_t>(values.size()), fields.columns.size()));
        // Values beyond the template's fields are dropped.
        for (int k = 0; k < n; ++k) {
            const auto field = static_cast<std::size_t>(k);
            const int col = fields.columns[field];
            QString value = values[k].trimmed();
            // The length is parsed before FormatDecimalTo is entered, so the same string can be
            // both input and output.
            if (fields.rules[field].kind == CsvFieldKind::Length)
                FormatDecimalTo(ParseLength(value), value, 3, 1);
            grid.SetValueRange(CGridRange::Cell(target, col), value);
        }
    }
    grid.LockUpdate(false);
    grid.Redraw();
    grid.SetModifiedFlag(true);
}
