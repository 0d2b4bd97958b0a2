#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "model/CRing.h"

#include <QString>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Generate names automatically...": picks the naming pattern of the Disc or
// Rings table and remembers it per table in the profile.
class CGenNamesDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    // The dialog's number in the help's context table.
    static constexpr int kHelpId = 300;

    CGenNamesDlg(EPartKind kind, const QString& tableName, QWidget* parent = nullptr);

    QString GetPattern() const { return m_pattern; }
    QComboBox* NameKind() const { return m_nameKind; }
    QLineEdit* PatternEdit() const { return m_patternEdit; }
    QString GetDescription() const;

    void OnSelChangeNameKind();
    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void DoDataExchange(bool store);

    QString m_pattern;
    QString m_tableName;
    EPartKind m_kind;
    QComboBox* m_nameKind = nullptr;
    QLineEdit* m_patternEdit = nullptr;
    QPlainTextEdit* m_description = nullptr;
};
