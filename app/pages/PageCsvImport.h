#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CSGridWnd;

// What a page imports from a CSV file: each field's name, sample value and
// grid column, and which columns hold lengths in the user's unit.
struct CCsvTemplate {
    QStringList names;
    QStringList samples;
    std::vector<int> columns;
    std::vector<int> lengthColumns;
    void Add(const QString& name, const QString& sample, int column);
};

// The file dialog and the import settings dialog; false on Cancel anywhere.
bool RunCsvImportDialogs(const QString& fileTitle, const QString& importTitle, const QString& profileSection,
                         const CCsvTemplate& fields, QList<QStringList>& rows);

// Appends the imported rows below the table's last used row (an empty last
// row is filled first) and marks the grid modified. Lengths are read in the
// user's unit and written as millimetres.
void PutCsvRows(CSGridWnd& grid, const CCsvTemplate& fields, const QList<QStringList>& rows,
                const std::function<bool(int row)>& isRowUsed);
