#pragma once

#include "foundation/controls/CBoldFontDlg.h"

#include <QStringList>
#include <functional>
#include <memory>

class CSGridWnd;
class QLabel;

// "Add Custom Columns To Table...": up to four headings of free-text columns
// the user adds to the part tables ("Ring") or the stock tables ("Stock").
// Blank rows close up; a name that repeats another one or a built-in heading
// of the table keeps the dialog open. OK hands the names to the store
// function (which replaces and saves the table's custom-column list).
class CCustomColSettingsDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 307;

    static constexpr int kGridRows = 4;
    // Replaces the table's names by `names` and saves them; false when they
    // could not be saved.
    using StoreNames = std::function<bool(const QStringList& names)>;

    CCustomColSettingsDlg(const QString& tableName, const QStringList& names, StoreNames store,
                          QWidget* parent = nullptr);
    ~CCustomColSettingsDlg() override;

    void accept() override;

    CSGridWnd* Grid() const { return m_grid; }
    QLabel* MaximumLabel() const { return m_maximum; }
    QLabel* WidthLabel() const { return m_width; }

    // The non-empty names of the grid's rows, trimmed, in row order.
    void CollectNames();
    // False, after saying which, when a name repeats another collected name
    // or a built-in heading of the table.
    bool ValidateNames();

protected:
    bool OnInitDialog() override;

private:
    void FillGrid();

    QString m_tableName;
    QStringList m_initialNames;
    StoreNames m_store;
    QStringList m_names;
    CSGridWnd* m_grid = nullptr;
    QLabel* m_maximum = nullptr;
    QLabel* m_width = nullptr;
};

// The dialog over a table's custom-column settings object (anything with
// GetTableName, GetCount, GetColumnName, Reset, AddName and Save): OK replaces
// its names and stores them.
template <class Info>
std::unique_ptr<CCustomColSettingsDlg> MakeCustomColSettingsDlg(Info& info, QWidget* parent = nullptr) {
    QStringList names;
    for (int i = 0; i < info.GetCount(); ++i)
        names << info.GetColumnName(i);
    auto store = [&info](const QStringList& chosen) {
        info.Reset();
        for (const QString& name : chosen)
            info.AddName(name);
        return info.Save();
    };
    return std::make_unique<CCustomColSettingsDlg>(info.GetTableName(), names, store, parent);
}
