/*
 * Shows how a delimited text file splits into columns, lets the user tie each target field to a
 * column or a default expression, and imports the file on OK. The constructor reads a sample and
 * takes the layout detected in it; OnInitDialog then lays the saved settings over that layout and
 * fills both tables. Delimiter, lines to skip and heading flag are the shared state from which the
 * preview is built and the import is run. Each fill of the preview also resets the column choices
 * of the mapping, so a saved mapping has to be loaded after the last fill. A file that cannot be
 * read or has no filled line sets m_closeAtStart, which DoModal, showEvent and accept each check.
 */
#include "inventory/dialogs/CCsvImportSetDlg.h"

#include "foundation/controls/FieldSizing.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"
#include "inventory/CCsvImportSettings.h"
#include "inventory/CsvTextFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kPreviewRows = 4;
// Beyond any parts list; a heading of a million columns still maps them all,
// but the preview shows only these.
constexpr int kPreviewColumns = 1024;
// A delimiter other than the offered ones is a character or two.
constexpr int kDelimiterChars = 4;
// Columns of the mapping grid. Grid cells count from 1 while the field lists count from 0, so row
// r belongs to field r - 1 throughout.
constexpr int kColItem = 1;
constexpr int kColImport = 2;
constexpr int kColExample = 3;
constexpr int kColDefault = 4;

// The index is the button id and the value of m_delimiterChoice. SetDelimiterRadio and the table
// in OnDelimiterChoice rely on the same order, so a change here has to be made in all three.
const char* const kDelimiterNames[] = {"Comma", "Tab", "Space", "Other"};

QString ExpressionItem() {
    return QString::fromLatin1(kCsvExpressionItem);
}

// The grid's drop-down list keeps the chosen text and finds it again ignoring
// case, so two columns of one name could not be told apart: a name that
// repeats an earlier one (or "<Expression>") is made distinct by its column
// number, and an empty heading takes the neutral name.
QStringList DistinctColumnNames(const QStringList& names) {
    QStringList out;
    out.reserve(names.size());
    // Case-folded names already given: a heading of a million columns is
    // checked in one pass, not each name against all before it.
    QSet<QString> taken{ExpressionItem().toCaseFolded()};
    taken.reserve(names.size() + 1);
    // The headings "Qty", "qty" and an empty one become "Qty", "qty (Col 2)" and "Col 3".
    for (int i = 0; i < names.size(); ++i) {
        auto number = [i] { return QStringLiteral("Col %1").arg(i + 1); };
        QString name = names[i].isEmpty() ? number() : names[i];
        QString key = name.toCaseFolded();
        // One suffix may not be enough, because the file can already hold the made-up name: for
        // "A", "A (Col 3)", "A" the third name first becomes "A (Col 3)", which is taken, and then
        // "A (Col 3) (Col 3)".
        while (taken.contains(key)) {
            name += QStringLiteral(" (%1)").arg(number());
            key = name.toCaseFolded();
        }
        taken.insert(std::move(key));
        out.append(std::move(name));
    }
    return out;
}

// The decimal separator of the user's number locale: a delimiter candidate
// equal to it is never tried.
QChar LocaleDecimalSeparator() {
    // The locale gives its separator as a string; the first character is kept, and a dot stands in
    // when the string is empty.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

} // namespace

// The analysis shows no message: a read error waits in m_openError until OnInitDialog reports it.
// The title set here stands until OnInitDialog puts the caller's in its place.
CCsvImportSetDlg::CCsvImportSetDlg(const QStringList& fieldNames, const QStringList& sampleValues,
                                   const QString& title, const QString& filePath,
                                   const QString& profileSection, int minColumns, QWidget* parent)
    : CBoldFontDlg(0, parent), m_fieldNames(fieldNames), m_sampleValues(sampleValues), m_title(title),
      m_filePath(filePath), m_section(profileSection), m_minColumns(minColumns) {
    setWindowTitle(QStringLiteral("Csv Import Settings ..."));
    BuildControls();
    AnalyseFile();
}

CCsvImportSetDlg::~CCsvImportSetDlg() = default;

void CCsvImportSetDlg::BuildControls() {
    auto* delimiterBox = new QGroupBox(QStringLiteral("Delimiter"), this);
    auto* delimiterLayout = new QGridLayout(delimiterBox);
    m_delimiterGroup = new QButtonGroup(this);
    // Id i goes to row i / 2, column i % 2. "Other" is 3 and lands in row 1, column 1, directly
    // left of its edit field in column 2.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(kDelimiterNames[i]), delimiterBox);
        m_delimiterGroup->addButton(radio, i);
        delimiterLayout->addWidget(radio, i / 2, i % 2);
    }
    m_otherEdit = new QLineEdit(delimiterBox);
    m_otherEdit->setEnabled(false);
    SetFieldChars(*m_otherEdit, kDelimiterChars);
    delimiterLayout->addWidget(m_otherEdit, 1, 2);

    auto* settingsBox = new QGroupBox(QStringLiteral("Settings"), this);
    auto* settingsLayout = new QGridLayout(settingsBox);
    m_skipSpin = new QSpinBox(settingsBox);
    // A typed number counts once it is complete, not digit by digit.
    m_skipSpin->setKeyboardTracking(false);
    SetNumberField(*m_skipSpin);
    m_saveButton = new QPushButton(QStringLiteral("Save Settings"), settingsBox);
    m_headersCheck = new QCheckBox(QStringLiteral("First Row has headers"), settingsBox);
    m_combineCheck =
        new QCheckBox(QStringLiteral("Combine Current Data and imported duplicates"), settingsBox);
    settingsLayout->addWidget(new QLabel(QStringLiteral("No. Of Lines to Skip :"), settingsBox), 0, 0);
    settingsLayout->addWidget(m_skipSpin, 0, 1);
    settingsLayout->addWidget(m_saveButton, 0, 2);
    settingsLayout->addWidget(m_headersCheck, 1, 0, 1, 3);
    settingsLayout->addWidget(m_combineCheck, 2, 0, 1, 3);

    m_previewGrid = new CSGridWnd(this, kPreviewGridId);
    m_mappingGrid = new CSGridWnd(this, kMappingGridId);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    // The settings keep their size at the top left; the tables take the rest.
    auto* top = new QHBoxLayout;
    top->addWidget(delimiterBox);
    top->addWidget(settingsBox);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_previewGrid);
    layout->addWidget(m_mappingGrid);
    layout->addWidget(buttons);

    // Only the user's own clicks and edits reach the handlers; filling the
    // controls from code goes round them.
    connect(m_delimiterGroup, &QButtonGroup::idClicked, this, &CCsvImportSetDlg::OnDelimiterChoice);
    connect(m_otherEdit, &QLineEdit::editingFinished, this, &CCsvImportSetDlg::OnKillFocusOtherDelimiter);
    // Unlike the clicked signals, valueChanged is also sent when code sets the value, so code that
    // moves this box holds a QSignalBlocker meanwhile.
    connect(m_skipSpin, &QSpinBox::valueChanged, this, &CCsvImportSetDlg::OnSkipLinesSpin);
    connect(m_saveButton, &QPushButton::clicked, this, &CCsvImportSetDlg::SaveSettings);
    connect(m_headersCheck, &QCheckBox::clicked, this, &CCsvImportSetDlg::OnFirstRowHeaders);
    connect(m_combineCheck, &QCheckBox::clicked, this, [this](bool checked) { m_combine = checked; });
    connect(m_previewGrid, &CSGridWnd::GridNotify, this, &CCsvImportSetDlg::OnGridNotify);
    connect(m_mappingGrid, &CSGridWnd::GridNotify, this, &CCsvImportSetDlg::OnGridNotify);
    connect(buttons, &QDialogButtonBox::accepted, this, &CCsvImportSetDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCsvImportSetDlg::reject);
}

// Null for a number that has no button.
QRadioButton* CCsvImportSetDlg::DelimiterRadio(int choice) const {
    return qobject_cast<QRadioButton*>(m_delimiterGroup->button(choice));
}

// ---- analysis

void CCsvImportSetDlg::AnalyseFile() {
    QStringList lines;
    bool hadMark = false;
    // On failure the sample stays empty and m_openError says why.
    if (!ReadCsvTextFile(m_filePath, lines, hadMark, m_openError))
        return;
    m_sample = SampleCsvLines(lines);
    // Without a result the layout keeps its starting values: an empty delimiter, nothing skipped
    // and no heading.
    if (!AnalyseCsvSample(m_sample, m_minColumns, LocaleDecimalSeparator(), m_detected))
        return;
    m_delimiter = m_detected.delimiter;
    m_linesToSkip = m_detected.linesToSkip;
    m_headers = m_detected.headers;
    SetDelimiterRadio();
}

// The preview and the import both get their layout here, from the same three members.
CCsvLayout CCsvImportSetDlg::CurrentLayout() const {
    CCsvLayout layout;
    layout.delimiter = m_delimiter;
    layout.linesToSkip = m_linesToSkip;
    layout.headers = m_headers;
    return layout;
}

// Sets only the number; ExchangeIntoControls checks the button itself. An empty delimiter counts
// as "Other", like any text that is not a comma, tab or space.
void CCsvImportSetDlg::SetDelimiterRadio() {
    if (m_delimiter == QLatin1String(","))
        m_delimiterChoice = 0;
    else if (m_delimiter == QLatin1String("\t"))
        m_delimiterChoice = 1;
    else if (m_delimiter == QLatin1String(" "))
        m_delimiterChoice = 2;
    else
        m_delimiterChoice = 3;
}

// The direction must be 1 or -1, as 0 would stay on a blank line for ever. For the lines "", "a",
// "" a search from 2 gives -1 going forward and 1 going back. A start outside the sample gives -1
// at once.
int CCsvImportSetDlg::NonEmptyLine(int line, int direction) const {
    for (int i = line; i >= 0 && i < m_sample.lines.size(); i += direction)
        if (!m_sample.lines[i].isEmpty())
            return i;
    return -1;
}

// ---- start

void CCsvImportSetDlg::showEvent(QShowEvent* event) {
    CBoldFontDlg::showEvent(event);
    // Shown without DoModal: the modal loop is running by the time this
    // queued call arrives, so it ends the dialog as cancelled.
    if (m_closeAtStart)
        QTimer::singleShot(0, this, &CCsvImportSetDlg::reject);
}

// Initialising comes first, so that a refused file is known before a window appears. As exec() is
// then not run, the result is set by hand to agree with the value returned.
int CCsvImportSetDlg::DoModal() {
    EnsureInitialized();
    if (m_closeAtStart) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return exec();
}

bool CCsvImportSetDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    // An unreadable file and one with only blank lines end the same way; the read error, when
    // there is one, is the text shown.
    if (!m_openError.isEmpty() || m_sample.filled.isEmpty()) {
        ShowMessageBox(m_openError.isEmpty() ? QStringLiteral("File is empty") : m_openError, MsgButtons::Ok,
                       MsgIcon::Warning);
        m_closeAtStart = true;
        return false;
    }
    m_mappingGrid->Initialize(QStringLiteral("IDR_CSV_COLINFO_OGL"));
    m_mappingGrid->SetColReadOnly(kColItem, true);
    m_mappingGrid->SetColReadOnly(kColExample, true);
    m_previewGrid->Initialize(QStringLiteral("IDR_CSV_FILE_DATA_GRID"));
    CGridStyle grey;
    grey.SetReadOnly(true).SetInterior(kGridReadOnlyGrey);
    m_previewGrid->SetStyleRange(CGridRange::Table(), grey);
    for (CSGridWnd* grid : {m_mappingGrid, m_previewGrid}) {
        grid->SetAllowDeleteRows(false);
        grid->SetAllowAppendRow(false);
        grid->SetAllowPasteAddRows(false);
    }

    // Sets the number of mapping rows, which the later fills take from the grid. It also fills the
    // preview once with the detected layout, before the saved settings are known.
    FillMappingItems();
    const int settingsRefused = LoadDelimiterSettings();
    ExchangeIntoControls();
    SetUpSkipLinesSpin();
    m_otherEdit->setEnabled(false);
    SetFieldChars(*m_otherEdit, kDelimiterChars);
    // Run as if the button had been clicked: it puts the delimiter of the choice in place, opens
    // the edit field for "Other" and fills the preview again with the loaded settings.
    OnDelimiterChoice(m_delimiterChoice);
    setWindowTitle(m_title);
    // Has to follow the preview fill above, which would otherwise overwrite the loaded columns.
    // When the user declined the saved format, its column numbers are not applied either, since
    // they were saved for columns split another way.
    if (settingsRefused == 0)
        LoadColumnMapping();
    return true;
}

// Carries the members into the controls, so the settings must be loaded before. The lines to skip
// are left to SetUpSkipLinesSpin, as that box needs its range before its value.
void CCsvImportSetDlg::ExchangeIntoControls() {
    if (QAbstractButton* radio = m_delimiterGroup->button(m_delimiterChoice))
        radio->setChecked(true);
    m_otherEdit->setText(m_otherDelimiter);
    m_headersCheck->setChecked(m_headers);
    m_combineCheck->setChecked(m_combine);
}

// The up-down control runs over the physical lines from the first non-empty
// one to the one that still leaves a heading and a data line in the sample.
void CCsvImportSetDlg::SetUpSkipLinesSpin() {
    // The filled list holds the physical line numbers of the non-empty lines. With 1, 2 and 5 the
    // range starts at 1, and a maximum index of 1 ends it at 2. An index past the list falls back
    // to the first line, leaving a range of one value.
    const int first = m_sample.filled.value(0, 0);
    const int last =
        m_sample.filled.value(CsvSkipLinesMaximum(static_cast<int>(m_sample.filled.size())), first);
    const QSignalBlocker block(m_skipSpin);
    m_skipSpin->setRange(first, last);
    m_skipSpin->setValue(m_linesToSkip);
    // Read back because the box forces a value outside its range to the nearest end; the member
    // must hold what the box shows.
    m_linesToSkip = m_skipSpin->value();
}

// ---- preview and mapping

void CCsvImportSetDlg::FillMappingItems() {
    const int rows = static_cast<int>(m_fieldNames.size());
    m_mappingGrid->SetRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        m_mappingGrid->SetValueRange(CGridRange::Cell(r, kColItem), m_fieldNames[r - 1]);
        // There may be fewer sample values than fields; the missing ones show as empty.
        m_mappingGrid->SetValueRange(CGridRange::Cell(r, kColExample), m_sampleValues.value(r - 1));
    }
    FillPreviewGrid();
}

void CCsvImportSetDlg::FillColumnList(const CCsvLayout& layout) {
    // The dialog fills its preview several times over one layout; a heading
    // of a million columns is read once.
    if (m_columnListLayout && m_columnListLayout->delimiter == layout.delimiter &&
        m_columnListLayout->linesToSkip == layout.linesToSkip &&
        m_columnListLayout->headers == layout.headers)
        return;
    QStringList names = CsvColumnNames(m_sample.lines, layout);
    // "Col 1", "Col 2", ... are distinct already.
    if (layout.headers)
        names = DistinctColumnNames(names);
    // Counted from the names and not from m_columnList, because FillMappingGrid may lengthen that
    // list with filler entries that are no columns of the file.
    m_fileColumns = static_cast<int>(names.size());
    m_columnList.clear();
    m_columnList.reserve(names.size() + 1);
    m_columnList.append(ExpressionItem());
    m_columnList.append(names);
    // Remembered together with the list. The sample does not change after construction, so the
    // layout alone decides whether the list still holds.
    m_columnListLayout = layout;
}

void CCsvImportSetDlg::FillPreviewGrid() {
    const CCsvLayout layout = CurrentLayout();
    FillColumnList(layout);
    const QStringList& names = m_columnList;

    CSGridWnd& grid = *m_previewGrid;
    const int shown = std::min(m_fileColumns, kPreviewColumns);
    grid.LockUpdate(true);
    grid.SetColCount(shown);
    grid.SetRowCount(kPreviewRows);
    // Row 0 of the grid is its heading. As entry 0 of the list is "<Expression>", file column c is
    // entry c without a shift.
    for (int c = 1; c <= shown; ++c)
        grid.Model().SetValue(0, c, names[c]);
    // The rows and fields here count from 0, hence the - 1 below. A line with fewer fields, or a
    // file with fewer lines, leaves its cells empty.
    const QList<QStringList> rows = CsvPreviewRows(m_sample.lines, layout, shown, kPreviewRows);
    for (int r = 1; r <= kPreviewRows; ++r)
        for (int c = 1; c <= shown; ++c)
            grid.SetValueRange(CGridRange::Cell(r, c), rows.value(r - 1).value(c - 1));
    grid.LockUpdate(false);
    grid.SetModifiedFlag(false);
    // Puts the import columns back to their starting order, so choices made before a change of
    // layout are dropped. The default expressions stay.
    FillMappingGrid(nullptr, nullptr);
}

// Null numbers give the starting order, and null defaults leave the default column as it is. The
// number of rows comes from the grid, which FillMappingItems must have sized before.
void CCsvImportSetDlg::FillMappingGrid(const QStringList* savedNumbers, const QStringList* savedDefaults) {
    const int rows = m_mappingGrid->GetRowCount();
    // Without saved numbers field r starts at entry r - 1, so the list needs
    // an entry for every field.
    while (m_columnList.size() < rows + 1)
        m_columnList.append(ExpressionItem());
    m_mappingGrid->LockUpdate(true);
    m_mappingGrid->SetColChoiceList(kColImport, m_columnList);
    for (int r = 1; r <= rows; ++r) {
        // With three fields and the file columns A and B the list is "<Expression>", A, B and one
        // filler, and the fields start at "<Expression>", A and B.
        const QString column =
            savedNumbers ? CsvColumnNameOf(savedNumbers->value(r - 1), m_columnList) : m_columnList[r - 1];
        m_mappingGrid->SetValueRange(CGridRange::Cell(r, kColImport), column);
        if (savedDefaults)
            m_mappingGrid->SetValueRange(CGridRange::Cell(r, kColDefault), savedDefaults->value(r - 1));
    }
    m_mappingGrid->LockUpdate(false);
}

int CCsvImportSetDlg::FindColumnIndex(const QString& text) const {
    return CsvColumnIndexOf(text, m_columnList);
}

// ---- saved settings

int CCsvImportSetDlg::LoadDelimiterSettings() {
    const int detectedHeaders = m_detected.headers ? 1 : 0;
    const CCsvImportSettings saved =
        ReadCsvImportSettings(m_section, m_detected.delimiter, detectedHeaders, m_detected.linesToSkip,
                              static_cast<int>(m_fieldNames.size()));
    // Only the heading flag and the delimiter are compared; a different number of lines to skip
    // raises no question. Detected "," against saved ";" gives 1, and a Yes below turns it into 0,
    // so the caller sees 1 only after a No.
    int refused = (saved.headers != detectedHeaders || saved.delimiter != m_detected.delimiter) ? 1 : 0;

    // A saved value outside the sample counts as 0; it then names the first
    // non-empty line at or after it, as the up-down control would.
    const int skip = ClampCsvSkipLines(saved.linesToSkip, static_cast<int>(m_sample.lines.size()));
    const int line = NonEmptyLine(skip, 1);
    // When only blank lines follow in the sample, the detected number stands.
    m_linesToSkip = line >= 0 ? line : m_detected.linesToSkip;

    if (refused == 1 &&
        ShowMessageBox(QStringLiteral("The file format appears to be different from the saved settings.\n "
                                      "Would you still like to use the saved setting for import."),
                       MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        m_delimiter = saved.delimiter;
        m_headers = saved.headers != 0;
        refused = 0;
    }
    // Only a delimiter without a button of its own goes into the edit field.
    if (m_delimiter != QLatin1String("\t") && m_delimiter != QLatin1String(" ") &&
        m_delimiter != QLatin1String(","))
        m_otherDelimiter = m_delimiter;
    // The choice must follow the delimiter just taken over. With a detected comma and an accepted
    // saved tab the choice would otherwise still be 0, and OnInitDialog's call of
    // OnDelimiterChoice would put the comma back.
    SetDelimiterRadio();
    return refused;
}

void CCsvImportSetDlg::LoadColumnMapping() {
    const int fields = static_cast<int>(m_fieldNames.size());
    // Read a second time, now with the layout that was settled on, for the column numbers and
    // defaults.
    const CCsvImportSettings saved =
        ReadCsvImportSettings(m_section, m_delimiter, m_headers ? 1 : 0, m_linesToSkip, fields);
    // One default for each field is what makes the saved mapping usable. The column numbers are
    // not counted here; FillMappingGrid reads a missing one as empty text.
    if (saved.defaults.size() == fields) {
        FillMappingGrid(&saved.columnNos, &saved.defaults);
        return;
    }
    ShowMessageBox(
        QStringLiteral("The saved settings for items in  the Import Column from the \ncolumn mapping "
                       "table are invalid. The Items for missing \ncolumns will be set to blank."),
        MsgButtons::Ok, MsgIcon::Warning);
    FillMappingGrid(nullptr, nullptr);
}

void CCsvImportSetDlg::SaveSettings() {
    CCsvImportSettings settings;
    for (int r = 1; r <= m_mappingGrid->GetRowCount(); ++r) {
        // Columns are saved by their place in the list, 0 being "<Expression>", and
        // FillMappingGrid turns the number back into the name at that place.
        settings.columnNos << QString::number(FindColumnIndex(m_mappingGrid->GetCellText(r, kColImport)));
        settings.defaults << m_mappingGrid->GetCellText(r, kColDefault);
    }
    settings.delimiter = m_delimiter;
    settings.hasHeaderSkip = true;
    settings.headers = m_headers ? 1 : 0;
    settings.linesToSkip = m_linesToSkip;
    if (!WriteCsvImportSettings(m_section, settings))
        ShowMessageBox(QStringLiteral("The settings could not be saved.\n") + ProfileWriteFailure(),
                       MsgButtons::Ok, MsgIcon::Warning);
}

// ---- control handlers

void CCsvImportSetDlg::OnDelimiterChoice(int choice) {
    m_otherEdit->setEnabled(false);
    SetFieldChars(*m_otherEdit, kDelimiterChars);
    static const char* const kDelimiters[] = {",", "\t", " "};
    m_delimiterChoice = choice;
    // "Other" leaves m_delimiter alone: after a switch from Tab the preview goes on splitting at
    // tabs until a valid text has been entered in the edit field.
    if (choice >= 0 && choice < 3)
        m_delimiter = QString::fromLatin1(kDelimiters[choice]);
    else
        m_otherEdit->setEnabled(true);
    FillPreviewGrid();
}

void CCsvImportSetDlg::OnKillFocusOtherDelimiter() {
    m_otherDelimiter = m_otherEdit->text();
    // The text is kept as typed but judged without its outer blanks, so a lone space or tab counts
    // as empty here; those two have buttons of their own.
    const QString typed = m_otherDelimiter.trimmed();
    switch (CheckCsvDelimiterText(typed)) {
    case CsvDelimiterText::Empty:
        // Splitting at an empty delimiter splits at ",".
        m_delimiter.clear();
        break;
    case CsvDelimiterText::Valid:
        m_delimiter = typed;
        FillPreviewGrid();
        break;
    // The delimiter last in use stays, and so does the preview.
    case CsvDelimiterText::Invalid:
        ShowMessageBox(
            QStringLiteral("Delimiter cannot be a number or an alphabet. Please Enter valid character."),
            MsgButtons::Ok, MsgIcon::Warning);
        break;
    }
}

// The value counts physical lines; one that lands on a blank line moves on
// to the next non-empty line the way the control went, so the heading the
// preview shows is always a line the import can skip to.
void CCsvImportSetDlg::OnSkipLinesSpin(int value) {
    const int wanted = ClampCsvSkipLines(value, static_cast<int>(m_sample.lines.size()));
    // For the lines "a", "", "b" a step up from 0 asks for 1 and lands on 2, while a step down
    // from 2 asks for 1 and lands on 0. A fixed direction would make one of the two steps spring
    // back to where it began.
    const int direction = wanted < m_linesToSkip ? -1 : 1;
    int line = NonEmptyLine(wanted, direction);
    // Nothing filled lies that way, so the nearest filled line on the other side is taken.
    if (line < 0)
        line = NonEmptyLine(wanted, -direction);
    m_linesToSkip = line >= 0 ? line : m_linesToSkip;
    if (m_skipSpin->value() != m_linesToSkip) {
        // The box shows the line really reached; without the block, setting it would enter this
        // handler again.
        const QSignalBlocker block(m_skipSpin);
        m_skipSpin->setValue(m_linesToSkip);
    }
    FillPreviewGrid();
}

void CCsvImportSetDlg::OnFirstRowHeaders(bool checked) {
    m_headers = checked;
    FillPreviewGrid();
}

void CCsvImportSetDlg::OnGridNotify(CSGridWnd* grid, EGridNotify what) {
    // Refused for both grids. A deleted mapping row would shift the ones below it, and row r would
    // no longer be field r - 1.
    if (what == EGridNotify::RowsDeleting)
        grid->SetGridDeleteAllowed(false);
}

// ---- OK

bool CCsvImportSetDlg::ReadMapping(std::vector<CCsvFieldSource>& fields, QStringList& unsetItems) {
    // An earlier OK may have filled these and then left the dialog open, so each attempt starts
    // afresh.
    m_defaultExpressions.clear();
    m_columnMapping.clear();
    for (int r = 1; r <= m_mappingGrid->GetRowCount(); ++r) {
        const QString item = m_mappingGrid->GetValueRowCol(r, kColItem);
        // A text outside the list keeps its row's place and takes the default.
        const int column = std::max(0, FindColumnIndex(m_mappingGrid->GetCellText(r, kColImport)));
        const QString expression = m_mappingGrid->GetCellText(r, kColDefault);
        m_columnMapping.push_back(column);
        m_defaultExpressions << expression;
        // Not an error in itself: the names are collected so that accept can ask about all of them
        // in one question.
        if (column == 0 && expression.isEmpty())
            unsetItems << item;

        CCsvFieldSource field;
        field.column = column;
        field.name = item;
        if (r - 1 < static_cast<int>(m_rules.size()))
            field.rule = m_rules[static_cast<std::size_t>(r - 1)];
        QString problem;
        // A field beyond the heading's is read from the data lines that have
        // it; the lines without it give nothing there.
        if (column == 0 && !field.expression.Parse(expression, problem))
            problem = QStringLiteral("The default value of \"%1\" cannot be used: %2.").arg(item, problem);
        // Stops at the first expression that cannot be used and puts the cursor on it. The rows
        // below are not read, so m_columnMapping then ends at this row.
        if (!problem.isEmpty()) {
            ShowMessageBox(problem, MsgButtons::Ok, MsgIcon::Warning);
            m_mappingGrid->SetCurrentCell(r, kColDefault);
            m_mappingGrid->setFocus();
            return false;
        }
        fields.push_back(std::move(field));
    }
    return true;
}

bool CCsvImportSetDlg::ImportFile(const std::vector<CCsvFieldSource>& fields) {
    QStringList lines;
    bool hadMark = false;
    QString error;
    // The sample holds only the start of the file, so the whole of it is read again here.
    if (!ReadCsvTextFile(m_filePath, lines, hadMark, error)) {
        ShowMessageBox(error, MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    CCsvImportResult result = ImportCsvLines(lines, CurrentLayout(), fields);
    m_importedRows = std::move(result.rows);
    // Refused lines are listed but do not fail the import: the accepted rows stand and the dialog
    // still closes with OK.
    if (!result.rejected.isEmpty())
        ShowMessageBox(CsvRejectedLinesMessage(result.rejected), MsgButtons::Ok, MsgIcon::Warning);
    return true;
}

void CCsvImportSetDlg::accept() {
    EnsureInitialized();
    if (m_closeAtStart) {
        reject();
        return;
    }
    // A cell still being edited has to be stored first, or the mapping would be read with its old
    // text.
    m_mappingGrid->StoreCurrentCell();
    std::vector<CCsvFieldSource> fields;
    QStringList unsetItems;
    if (!ReadMapping(fields, unsetItems))
        return;
    if (!unsetItems.isEmpty()) {
        QString listed;
        for (const QString& item : unsetItems)
            listed += item + QStringLiteral(",\n");
        const QString question =
            QStringLiteral("The following Columns are skipped without specifying default "
                           "values\n%1Would you like to specify default values for them?")
                .arg(listed);
        // Yes returns to the open dialog so that the defaults can be filled in; otherwise the
        // import goes ahead without them.
        if (ShowMessageBox(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
            return;
    }
    if (!ImportFile(fields))
        return;
    // Comes last, so the dialog stays open after any failure above and the imported rows are in
    // place once it ends.
    CBoldFontDlg::accept();
}
