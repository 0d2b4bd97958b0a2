#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"
#include "inventory/CsvImportEngine.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class CSGridWnd;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Csv Import Settings ...": the one dialog every CSV import goes through. The
// caller names its target fields with one sample value each; the dialog reads
// the start of the file at construction, guesses the delimiter, the lines to
// skip and the heading row, previews the file's columns and lets the user map
// each field to a file column or a default expression. OK imports the whole
// file; the rows are then read with ImportedRows(). The settings of a caller
// live in the profile section it names and are written only by "Save Settings".
class CCsvImportSetDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    static constexpr int kPreviewGridId = 1041;
    static constexpr int kMappingGridId = 1042;

    // Reads and analyses the file at once; the field names and sample values
    // are copied.
    CCsvImportSetDlg(const QStringList& fieldNames, const QStringList& sampleValues, const QString& title,
                     const QString& filePath, const QString& profileSection, int minColumns,
                     QWidget* parent = nullptr);
    ~CCsvImportSetDlg() override;

    // What each target field must hold, in field order; a field without a
    // rule takes any text. A line with a value its rule refuses is not
    // imported and is listed in the message of rejected lines.
    void SetFieldRules(std::vector<CCsvFieldRule> rules) { m_rules = std::move(rules); }

    // Runs the dialog modally; an empty or unreadable file is reported and
    // gives Rejected without showing the dialog.
    int DoModal();

    // After OK: one list per accepted line, the values of the target fields in
    // field order. Empty after Cancel.
    const QList<QStringList>& ImportedRows() const { return m_importedRows; }

    // Current state, for callers and tests.
    QString Delimiter() const { return m_delimiter; }
    int LinesToSkip() const { return m_linesToSkip; }
    bool HasHeaders() const { return m_headers; }
    bool CombineDuplicates() const { return m_combine; }
    // Entry 0 "<Expression>", then the file's column names.
    const QStringList& ColumnList() const { return m_columnList; }
    // Per target field after OK: 0 default expression, k >= 1 file column k.
    const std::vector<int>& ColumnMapping() const { return m_columnMapping; }
    const QStringList& DefaultExpressions() const { return m_defaultExpressions; }

    CSGridWnd* PreviewGrid() const { return m_previewGrid; }
    CSGridWnd* MappingGrid() const { return m_mappingGrid; }
    QRadioButton* DelimiterRadio(int choice) const;
    QLineEdit* OtherDelimiterEdit() const { return m_otherEdit; }
    QSpinBox* SkipLinesSpin() const { return m_skipSpin; }
    QPushButton* SaveSettingsButton() const { return m_saveButton; }
    QCheckBox* HeadersCheck() const { return m_headersCheck; }
    QCheckBox* CombineCheck() const { return m_combineCheck; }

    void accept() override;

protected:
    bool OnInitDialog() override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void AnalyseFile();
    CCsvLayout CurrentLayout() const;

    void FillMappingItems();
    // The column list for `layout`: "<Expression>", then the file's columns.
    void FillColumnList(const CCsvLayout& layout);
    void FillPreviewGrid();
    void FillMappingGrid(const QStringList* savedNumbers, const QStringList* savedDefaults);
    int FindColumnIndex(const QString& text) const;
    void SetDelimiterRadio();

    int LoadDelimiterSettings();
    void LoadColumnMapping();
    void SaveSettings();
    void ExchangeIntoControls();
    void SetUpSkipLinesSpin();
    // The first non-empty sampled line at or after `line` (or, going back,
    // at or before it); -1 when there is none that way.
    int NonEmptyLine(int line, int direction) const;

    void OnDelimiterChoice(int choice);
    void OnKillFocusOtherDelimiter();
    void OnSkipLinesSpin(int value);
    void OnFirstRowHeaders(bool checked);
    void OnGridNotify(CSGridWnd* grid, EGridNotify what);

    // OK's checks of the mapping: false (after a message) keeps the dialog open.
    bool ReadMapping(std::vector<CCsvFieldSource>& fields, QStringList& unsetItems);
    bool ImportFile(const std::vector<CCsvFieldSource>& fields);

    QStringList m_fieldNames;
    QStringList m_sampleValues;
    std::vector<CCsvFieldRule> m_rules;
    QString m_title;
    QString m_filePath;
    QString m_section;
    int m_minColumns;

    QString m_openError;   // why the file could not be read; empty when it could
    CCsvSample m_sample;   // the start of the file, physical lines
    CCsvLayout m_detected; // what the analysis found
    bool m_closeAtStart = false;

    bool m_headers = false;
    bool m_combine = false;
    int m_linesToSkip = 0;
    int m_delimiterChoice = 0;
    QString m_otherDelimiter;
    QString m_delimiter;
    int m_fileColumns = 0;
    QStringList m_columnList;
    std::optional<CCsvLayout> m_columnListLayout; // what the column list was read for
    std::vector<int> m_columnMapping;
    QStringList m_defaultExpressions;
    QList<QStringList> m_importedRows;

    CSGridWnd* m_mappingGrid = nullptr;
    CSGridWnd* m_previewGrid = nullptr;
    QButtonGroup* m_delimiterGroup = nullptr;
    QLineEdit* m_otherEdit = nullptr;
    QSpinBox* m_skipSpin = nullptr;
    QPushButton* m_saveButton = nullptr;
    QCheckBox* m_headersCheck = nullptr;
    QCheckBox* m_combineCheck = nullptr;
};
