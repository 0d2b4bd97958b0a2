#pragma once

#include "inventory/CsvFieldRule.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CSGridWnd;

// What a page imports from a CSV file: each field's name, sample value, grid
// column and what its values must be (lengths are in the user's unit).
struct CCsvTemplate {
    QStringList names;
    QStringList samples;
    std::vector<int> columns;
    std::vector<CCsvFieldRule> rules;
    void Add(const QString& name, const QString& sample, int column,
             const CCsvFieldRule& rule = CCsvFieldRule::Text());
};

// The file dialog and the import settings dialog, which checks each value by
// its field's rule; false on Cancel anywhere.
bool RunCsvImportDialogs(const QString& fileTitle, const QString& importTitle, const QString& profileSection,
                         const CCsvTemplate& fields, QList<QStringList>& rows);

// Appends the imported rows below the table's last used row (an empty last
// row is filled first) and marks the grid modified. Lengths are read in the
// user's unit and written as millimetres.
void PutCsvRows(CSGridWnd& grid, const CCsvTemplate& fields, const QList<QStringList>& rows,
                const std::function<bool(int row)>& isRowUsed);
