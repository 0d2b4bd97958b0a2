/*
 * Drives the CSV import dialog through its own controls and checks what it detects, shows, imports
 * and stores. A test opens the dialog on a file, maps the fields in the mapping grid, presses OK
 * and compares the imported rows and the messages. The detected delimiter depends on the default
 * locale and the saved settings on the profile, so both are set up before the dialog is made. Grid
 * rows and columns count from 1, with row 0 as the heading; in the mapping grid column 2 is the
 * chosen import column and column 4 the default expression.
 */
#include "foundation/grid/CSGridWnd.h"
#include "foundation/util/Profile.h"
#include "inventory/dialogs/CCsvImportSetDlg.h"
#include "support/CFakeUiServices.h"
#include "support/DiskFaults.h"
#include "support/QStringPrinter.h"
#include "support/ScopedTestProfile.h"
#include "support/dialogs/DialogTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kSection = QStringLiteral("Disc_Csv");
// The order matters: field r stands in row r of the mapping grid and at index r - 1 of each
// imported row.
const QStringList kFields = {"Name", "OD", "Qty"};
const QStringList kSamples = {"Disc 1", "100", "5"};

// ANULEX_TEST_DATA is a string literal from the build, joined with the "/" at compile time.
QString Fixture(const char* name) {
    return QStringLiteral(ANULEX_TEST_DATA "/") + QString::fromLatin1(name);
}

std::unique_ptr<CCsvImportSetDlg> OpenDialog(const QString& path, const QStringList& fields = kFields,
                                             const QString& section = kSection) {
    // The dialog gets one sample per field, so longer field lists are padded: five fields give
    // "Disc 1", "100", "5", "x", "x".
    QStringList samples = kSamples;
    while (samples.size() < fields.size())
        samples << QStringLiteral("x");
    auto dialog =
        std::make_unique<CCsvImportSetDlg>(fields, samples, QStringLiteral("Import Discs"), path, section, 3);
    // Fills the controls without entering a modal loop, so the test can work them directly.
    // Questions asked while loading come up here, and their answers must be queued before this
    // call.
    dialog->EnsureInitialized();
    return dialog;
}

// Picks an entry of a drop-down cell through its editor, as a user would.
void Choose(CSGridWnd& grid, int row, int col, const QString& text) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the cell
    // unmapped and usually fails again further down.
    ASSERT_TRUE(grid.SetCurrentCell(row, col));
    grid.setFocus();
    grid.edit(grid.currentIndex());
    // The cast gives null if the cell opened some other editor, for example because it is no
    // longer a drop-down.
    auto* box = qobject_cast<QComboBox*>(grid.CurrentEditor());
    ASSERT_NE(box, nullptr);
    // The match must be exact, since the lists hold near twins such as "Dia" and "dia (Col 3)".
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // Ends the edit and writes the choice into the grid; the dialog reads the grid and not the
    // open editor.
    ASSERT_TRUE(grid.StoreCurrentCell());
}

// Row r takes columns[r - 1]. Rows beyond the list keep the mapping they had.
void MapColumns(CCsvImportSetDlg& dialog, const QStringList& columns) {
    for (int r = 1; r <= columns.size(); ++r)
        Choose(*dialog.MappingGrid(), r, 2, columns[r - 1]);
}

QStringList GridColumn(const CSGridWnd& grid, int col) {
    QStringList values;
    // Starts at 1 to leave out the heading in row 0.
    for (int r = 1; r <= grid.GetRowCount(); ++r)
        values << grid.GetValueRowCol(r, col);
    return values;
}

QStringList GridRow(const CSGridWnd& grid, int row) {
    QStringList values;
    for (int c = 1; c <= grid.GetColCount(); ++c)
        values << grid.GetValueRowCol(row, c);
    return values;
}

// The user's number locale for one test.
class ScopedLocale {
public:
    // The member below is initialised before this body runs, so it still gets the old default.
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    // A default-constructed QLocale is a copy of the current default locale, which is what the
    // destructor has to put back.
    QLocale m_previous;
};

// Every test starts in a locale whose decimal point is ".", whatever the
// machine's; a test wanting another sets its own.
class CsvImportSetDlg : public ::testing::Test {
private:
    // Made with the fixture, before the test's body. A ScopedLocale inside a test therefore nests
    // in this one and is undone first.
    ScopedLocale m_locale{QLocale(QLocale::English)};
};

} // namespace

TEST_F(CsvImportSetDlg, ImportsRealLookingFiles) {
    // The delimiter, skip, headers and columns are what the dialog must find out by itself;
    // mapping is what the test then chooses for the three fields, and rows is the result.
    struct Case {
        const char* file;
        QLocale::Language language;
        const char* delimiter;
        int skip;
        bool headers;
        QStringList columns;
        QStringList mapping;
        QList<QStringList> rows;
    };
    // Numbers are expected as text exactly as the file has them, so the German rows keep "120,5"
    // with its comma. In csv_decimal_commas.csv there is no heading, and the mapping passes over
    // "Col 3" to show that columns need not be neighbours.
    const Case cases[] = {
        {"csv_spreadsheet_semicolon.csv",
         QLocale::German,
         ";",
         0,
         true,
         {"Name", "Outer Dia", "Qty", "Remark"},
         {"Name", "Outer Dia", "Qty"},
         {{"Flange A", "120,5", "4"}, {"Flange B", "80", "2"}, {"Washer", "30,25", "100"}}},
        {"csv_decimal_commas.csv",
         QLocale::German,
         ";",
         0,
         false,
         {"Col 1", "Col 2", "Col 3", "Col 4"},
         {"Col 1", "Col 2", "Col 4"},
         {{"Disc 1", "12,5", "2"}, {"Disc 2", "20,25", "4"}, {"Disc 3", "7,5", "6"}}},
        {"csv_parts_tab.txt",
         QLocale::English,
         "\t",
         0,
         true,
         {"Part", "OD", "Qty", "Material"},
         {"Part", "OD", "Qty"},
         {{"Ring 1", "200", "5"}, {"Ring 2", "150.5", "3"}, {"Ring 3", "90", "12"}}},
        {"csv_leading_blank.csv",
         QLocale::English,
         ",",
         2,
         true,
         {"Name", "OD", "Qty"},
         {"Name", "OD", "Qty"},
         {{"A", "10", "1"}, {"B", "20", "2"}}},
        {"csv_utf16le_mark.csv",
         QLocale::English,
         ",",
         0,
         true,
         {"Name", "OD", "Qty"},
         {"Name", "OD", "Qty"},
         {{QString::fromUtf8("G\xC3\xBCte"), "10", "1"}, {QString::fromUtf8("\xC3\x85sa"), "20", "2"}}},
        {"csv_utf8_mark.csv",
         QLocale::English,
         ",",
         0,
         true,
         {"Name", "OD", "Qty"},
         {"Name", "OD", "Qty"},
         {{QString::fromUtf8("G\xC3\xBCte"), "10", "1"}, {QString::fromUtf8("\xC3\x85sa"), "20", "2"}}},
        {"csv_title_line.csv",
         QLocale::English,
         ",",
         2,
         true,
         {"Name", "OD", "Qty"},
         {"Name", "OD", "Qty"},
         {{"A", "100", "2"}, {"B", "80", "4"}, {"C", "60", "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new profile for each case, so that no saved settings take part in the detection.
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        // Must come before the dialog is opened, because the delimiter is detected while the file
        // is loaded.
        ScopedLocale locale{QLocale(c.language)};
        auto dialog = OpenDialog(Fixture(c.file));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Import Discs"));
        EXPECT_EQ(dialog->Delimiter(), QString::fromLatin1(c.delimiter));
        EXPECT_EQ(dialog->LinesToSkip(), c.skip);
        EXPECT_EQ(dialog->SkipLinesSpin()->value(), c.skip);
        EXPECT_EQ(dialog->HasHeaders(), c.headers);
        EXPECT_EQ(dialog->HeadersCheck()->isChecked(), c.headers);
        // Index 0 is "<Expression>", so the file's columns start at 1. The count is limited
        // because the list can be padded when there are fewer columns than fields.
        EXPECT_EQ(dialog->ColumnList().mid(1, c.columns.size()), c.columns);
        CSGridWnd& preview = *dialog->PreviewGrid();
        ASSERT_EQ(preview.GetColCount(), c.columns.size());
        EXPECT_EQ(preview.GetValueRowCol(0, 1), c.columns[0]);
        EXPECT_EQ(preview.GetValueRowCol(1, 1), c.rows[0][0]);
        // The first field starts at "<Expression>", field r at column r - 1.
        EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 2),
                  (QStringList{"<Expression>", c.columns[0], c.columns[1]}));

        // The default mapping is shifted by one column, so it has to be replaced before the rows
        // can come out right.
        MapColumns(*dialog, c.mapping);
        PressOk(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(ui->MessageTexts(), QStringList());
        EXPECT_EQ(dialog->ImportedRows(), c.rows);
    }
}

TEST_F(CsvImportSetDlg, PointLocaleTakesTheCommaOfDecimalCommas) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    ScopedLocale locale{QLocale(QLocale::English)};
    auto dialog = OpenDialog(Fixture("csv_decimal_commas.csv"));
    // The same file gives ";" under the German locale in the table above. With "." as the decimal
    // point the comma counts as a separator, and "12,5" falls into two columns.
    EXPECT_EQ(dialog->Delimiter(), QStringLiteral(","));
    EXPECT_TRUE(dialog->DelimiterRadio(0)->isChecked());
}

TEST_F(CsvImportSetDlg, HostileValuesStayLiteralAndRejectedLinesAreReported) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_hostile.csv"), {"Name", "Remark", "Qty", "Tag", "Note"});
    // The last two fields stay on "<Expression>" and so take their values from the expressions
    // typed into column 4.
    MapColumns(*dialog, {"Name", "Remark", "Qty", "<Expression>", "<Expression>"});
    CSGridWnd& mapping = *dialog->MappingGrid();
    // $SA drops the blank, the brackets and the colons, and $N counts the imported rows: "Plate
    // (A)" gives "PlateA-1" and "x::y" gives "xy-2".
    TypeInto(mapping, 4, 4, QStringLiteral("$SA($1)-$N"));
    TypeInto(mapping, 5, 4, QStringLiteral("[$2]"));
    PressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(
        ui->MessageTexts(),
        QStringList{"The following 1 lines had errors and have been skipped\n Line 4: Qty is empty,\n"});
    // The first remark is itself the text "$2". That "[$2]" yields "[$2]" shows that inserted
    // values are not expanded again. The "::" in the second name is also the separator of the
    // saved settings and must not split the value.
    const QList<QStringList> expected = {{"Plate (A)", "$2", "3", "PlateA-1", "[$2]"},
                                         {"x::y", "a \"b\" c", "4", "xy-2", "[\"a \"b\" c\"]"}};
    EXPECT_EQ(dialog->ImportedRows(), expected);
    // Columns count from 1, and 0 stands for "<Expression>".
    EXPECT_EQ(dialog->ColumnMapping(), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(dialog->DefaultExpressions(), (QStringList{"", "", "", "$SA($1)-$N", "[$2]"}));
}

TEST_F(CsvImportSetDlg, FaultyDefaultExpressionsAreReportedAtOk) {
    struct Case {
        const char* expression;
        const char* message;
    };
    // One expression with an unknown function and one with a missing bracket; the message names
    // the field, here "Tag", and then the fault.
    const Case cases[] = {
        {"$SX($1)", "The default value of \"Tag\" cannot be used: unknown function $SX."},
        {"$SA($1", "The default value of \"Tag\" cannot be used: unbalanced brackets."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        auto dialog = OpenDialog(Fixture("csv_leading_blank.csv"), {"Name", "Tag"});
        MapColumns(*dialog, {"Name", "<Expression>"});
        TypeInto(*dialog->MappingGrid(), 2, 4, QString::fromLatin1(c.expression));
        PressOk(*dialog);
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(ui->MessageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(dialog->ImportedRows().isEmpty());
        // After the message the current cell is the default of the field at fault, row 2 for "Tag"
        // and column 4, so the user can correct it at once.
        int row = 0, col = 0;
        ASSERT_TRUE(dialog->MappingGrid()->GetCurrentCell(row, col));
        EXPECT_EQ(row, 2);
        EXPECT_EQ(col, 4);
    }
}

// The heading names three columns, some data lines hold a fourth: "$4" reads
// it where it is and gives nothing where it is not.
TEST_F(CsvImportSetDlg, ADefaultBeyondTheHeadingReadsTheDataLines) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    const QString path = dir.filePath("colours.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Line C has no fourth value, which must give an empty field and not a rejected line.
    file.write("Name,OD,Qty\nA,10,1,red\nB,20,2,blue\nC,30,3\n");
    file.close();
    auto dialog = OpenDialog(path, {"Name", "OD", "Qty", "Colour"});
    // The drop-down offers what the heading names, so the fourth column can be reached through an
    // expression alone.
    ASSERT_EQ(dialog->ColumnList().mid(0, 4), (QStringList{"<Expression>", "Name", "OD", "Qty"}));
    MapColumns(*dialog, {"Name", "OD", "Qty", "<Expression>"});
    TypeInto(*dialog->MappingGrid(), 4, 4, QStringLiteral("$4"));
    PressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ui->MessageTexts(), QStringList());
    EXPECT_EQ(dialog->ImportedRows(),
              (QList<QStringList>{{"A", "10", "1", "red"}, {"B", "20", "2", "blue"}, {"C", "30", "3", ""}}));
}

TEST_F(CsvImportSetDlg, FieldsWithoutColumnOrDefaultAreAskedAbout) {
    const QString question =
        QStringLiteral("The following Columns are skipped without specifying default values\n"
                       "Name,\nWould you like to specify default values for them?");
    for (MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        // Queued before OK is pressed, since the question is put and answered inside PressOk.
        ui->messageAnswers.push_back(answer);
        auto dialog = OpenDialog(Fixture("csv_leading_blank.csv"));
        // The default mapping leaves the first field on "<Expression>".
        PressOk(*dialog);
        EXPECT_EQ(ui->MessageTexts(), QStringList{question});
        EXPECT_EQ(ui->messages.at(0).buttons, MsgButtons::YesNo);
        if (answer == MsgAnswer::Yes) {
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_TRUE(dialog->ImportedRows().isEmpty());
        } else {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            // The default mapping puts field 2 on column 1 and field 3 on column 2. So "A" lands
            // in OD and "10" in Qty, while Name stays empty.
            EXPECT_EQ(dialog->ImportedRows(), (QList<QStringList>{{"", "A", "10"}, {"", "B", "20"}}));
        }
    }
}

TEST_F(CsvImportSetDlg, EmptyOrUnreadableFilesCloseAtOnce) {
    struct Case {
        QString path;
        const char* messageStart;
    };
    const Case cases[] = {
        {Fixture("csv_empty.csv"), "File is empty"},
        {Fixture("csv_no_such_file.csv"), "Cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ScopedTestProfile profile;
        CScopedFakeUiServices ui;
        // Built without OpenDialog, which would initialise the dialog before DoModal is called.
        CCsvImportSetDlg dialog(kFields, kSamples, QStringLiteral("Import"), c.path, kSection, 3);
        EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->messages[0].text.startsWith(QString::fromLatin1(c.messageStart)))
            << ui->messages[0].text.toStdString();
        EXPECT_TRUE(dialog.ImportedRows().isEmpty());
    }
}

TEST_F(CsvImportSetDlg, EmptyFileEndsTheModalLoopAsCancelled) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    CCsvImportSetDlg dialog(kFields, kSamples, QStringLiteral("Import"), Fixture("csv_empty.csv"), kSection,
                            3);
    // Goes through exec() instead of DoModal(): closing while the dialog is still being set up
    // must end this loop too, or the test would hang here.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(ui->MessageTexts(), QStringList{"File is empty"});
}

TEST_F(CsvImportSetDlg, FileGoneBeforeOkKeepsTheDialogOpen) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parts.csv"));
    // Works on a copy, because the file is deleted during the test and the fixture must remain.
    ASSERT_TRUE(QFile::copy(Fixture("csv_leading_blank.csv"), path));
    auto dialog = OpenDialog(path);
    MapColumns(*dialog, {"Name", "OD", "Qty"});
    // Removed once the mapping is complete, so the file is the one thing that can stop the import.
    // The message shows that OK opens the file again and does not import from the preview.
    ASSERT_TRUE(QFile::remove(path));
    PressOk(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("Cannot open the file")));
}

TEST_F(CsvImportSetDlg, GridsArePreviewAndMapping) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_title_line.csv"));
    CSGridWnd& preview = *dialog->PreviewGrid();
    CSGridWnd& mapping = *dialog->MappingGrid();
    // Three data lines and one empty row after them.
    EXPECT_EQ(preview.GetRowCount(), 4);
    EXPECT_EQ(GridRow(preview, 3), (QStringList{"C", "60", "6"}));
    EXPECT_EQ(GridRow(preview, 4), (QStringList{"", "", ""}));
    EXPECT_TRUE(preview.IsCellUserReadOnly(1, 1));
    // value_or(0) turns a missing colour into 0, so an unset style shows up as a plain mismatch.
    EXPECT_EQ(preview.GetStyleRowCol(2, 3).interior.value_or(0), kGridReadOnlyGrey);

    EXPECT_EQ(mapping.GetValueRowCol(0, 2), QStringLiteral("Import Column"));
    EXPECT_EQ(GridColumn(mapping, 1), kFields);
    EXPECT_EQ(GridColumn(mapping, 3), kSamples);
    EXPECT_TRUE(mapping.IsCellUserReadOnly(1, 1));
    EXPECT_TRUE(mapping.IsCellUserReadOnly(1, 3));
    // Column 4 takes the typed defaults, while the field names and samples in columns 1 and 3 are
    // fixed.
    EXPECT_FALSE(mapping.IsCellUserReadOnly(1, 4));
    EXPECT_EQ(mapping.GetStyleRowCol(1, 2).GetControl(), EGridControl::DropDownList);
    // The choices are the same list that ColumnList gives, with "<Expression>" in front.
    EXPECT_EQ(SplitChoiceList(mapping.GetStyleRowCol(1, 2).choices.value_or(QString())),
              (QStringList{"<Expression>", "Name", "OD", "Qty"}));

    for (CSGridWnd* grid : {&preview, &mapping}) {
        EXPECT_FALSE(grid->GetAllowAppendRow());
        // Allowed first, so that the answer false must come from the dialog's handling of the
        // notice and not from an earlier state.
        grid->SetGridDeleteAllowed(true);
        grid->Notify(EGridNotify::RowsDeleting);
        EXPECT_FALSE(grid->GridDeleteAnswer());
    }
    EXPECT_TRUE(ui->messages.empty());
}

// A heading far wider than any parts list: the preview shows its first
// columns, the mapping offers every one of them.
TEST_F(CsvImportSetDlg, AVeryWideHeadingIsMappedWholeAndPreviewedInPart) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.csv");
    QByteArray heading = "Name,OD";
    QByteArray data = "A,10";
    // Name and OD are columns 1 and 2, so the count starts at 3. Column c then has the heading
    // "Hc" and the value c, which makes a shift by one visible.
    for (int c = 3; c <= 5000; ++c) {
        heading += ",H" + QByteArray::number(c);
        data += "," + QByteArray::number(c);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(heading + "\n" + data + "\n" + data + "\n");
    file.close();
    auto dialog = OpenDialog(path);
    ASSERT_TRUE(dialog->HasHeaders());
    // 5000 columns and the "<Expression>" entry.
    EXPECT_EQ(dialog->ColumnList().size(), 5001);
    EXPECT_EQ(dialog->ColumnList().last(), QStringLiteral("H5000"));
    CSGridWnd& preview = *dialog->PreviewGrid();
    // The preview stops at 1024 columns; the heading and the value of the last one are checked
    // together.
    EXPECT_EQ(preview.GetColCount(), 1024);
    EXPECT_EQ(preview.GetValueRowCol(0, 1024), QStringLiteral("H1024"));
    EXPECT_EQ(preview.GetValueRowCol(1, 1024), QStringLiteral("1024"));
    // H4999 lies far beyond the preview, which proves that the mapping does not depend on what is
    // shown.
    MapColumns(*dialog, {"Name", "OD", "H4999"});
    PressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(ui->MessageTexts(), QStringList());
    // The data line was written twice, and both rows arrive as long as combining duplicates is not
    // switched on.
    EXPECT_EQ(dialog->ImportedRows(), (QList<QStringList>{{"A", "10", "4999"}, {"A", "10", "4999"}}));
}

TEST_F(CsvImportSetDlg, DuplicateHeadingsMapByColumn) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dup.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Column 3 differs from column 2 by case alone, column 4 looks like the fixed first entry and
    // column 5 has no name.
    file.write("Name,Dia,dia,<Expression>,,Last\nA,10,5,x,y,z\nB,20,6,u,v,w\n");
    file.close();
    auto dialog = OpenDialog(path, {"Name", "OD", "ID", "Tag", "Fifth", "Last"});
    // Names that would be ambiguous get their column number added, and the empty one becomes "Col
    // 5". Without this a choice by text could not tell the columns apart.
    const QStringList names = {"Name", "Dia", "dia (Col 3)", "<Expression> (Col 4)", "Col 5", "Last"};
    EXPECT_EQ(dialog->ColumnList().mid(1), names);
    EXPECT_EQ(dialog->PreviewGrid()->GetValueRowCol(0, 3), names[2]);
    MapColumns(*dialog, names);
    PressOk(*dialog);
    EXPECT_EQ(dialog->ColumnMapping(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(dialog->ImportedRows(),
              (QList<QStringList>{{"A", "10", "5", "x", "y", "z"}, {"B", "20", "6", "u", "v", "w"}}));
}

TEST_F(CsvImportSetDlg, HeadingToggleRenamesColumnsAndResetsTheMapping) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_parts_tab.txt"));
    CSGridWnd& mapping = *dialog->MappingGrid();
    MapColumns(*dialog, {"Part", "Qty", "Material"});
    // Typed into the third field to see whether a default survives the toggle although its column
    // choice does not.
    TypeInto(mapping, 3, 4, QStringLiteral("7"));
    dialog->HeadersCheck()->click();
    EXPECT_FALSE(dialog->HasHeaders());
    EXPECT_EQ(dialog->ColumnList(), (QStringList{"<Expression>", "Col 1", "Col 2", "Col 3", "Col 4"}));
    // The former heading is now the first data row.
    EXPECT_EQ(GridRow(*dialog->PreviewGrid(), 1), (QStringList{"Part", "OD", "Qty", "Material"}));
    // Back to the default mapping, as the old choices named headings that no longer exist. The
    // third field thus goes from "Material" to "Col 2".
    EXPECT_EQ(GridColumn(mapping, 2), (QStringList{"<Expression>", "Col 1", "Col 2"}));
    EXPECT_EQ(mapping.GetValueRowCol(3, 4), QStringLiteral("7"));
}

TEST_F(CsvImportSetDlg, SkipLinesFollowsTheUpDownOverNonEmptyLines) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_title_line.csv"));
    QSpinBox& spin = *dialog->SkipLinesSpin();
    // Lines: 0 title, 1 blank, 2 heading, 3..5 data; the heading and one data
    // line must stay in view.
    EXPECT_EQ(spin.minimum(), 0);
    EXPECT_EQ(spin.maximum(), 4);
    spin.setValue(1);
    EXPECT_EQ(dialog->LinesToSkip(), 0);
    EXPECT_EQ(spin.value(), 0);
    EXPECT_EQ(dialog->ColumnList().mid(1, 1), QStringList{"Cutting list week 12"});
    spin.setValue(1);
    EXPECT_EQ(dialog->LinesToSkip(), 2);
    spin.setValue(3);
    // With three lines skipped, the first data line serves as heading and its values become the
    // column names.
    EXPECT_EQ(dialog->ColumnList().mid(1, 3), (QStringList{"A", "100", "2"}));
    EXPECT_EQ(GridRow(*dialog->PreviewGrid(), 1), (QStringList{"B", "80", "4"}));

    // The value shown is the one the import uses.
    MapColumns(*dialog, {"A", "100", "2"});
    PressOk(*dialog);
    EXPECT_EQ(dialog->ImportedRows(), (QList<QStringList>{{"B", "80", "4"}, {"C", "60", "6"}}));
}

TEST_F(CsvImportSetDlg, OtherDelimiterIsCheckedWhenTheEditIsLeft) {
    ScopedTestProfile profile;
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_spreadsheet_semicolon.csv"));
    QLineEdit& other = *dialog->OtherDelimiterEdit();
    EXPECT_EQ(dialog->Delimiter(), QStringLiteral(";"));
    // A semicolon is shown through the fourth button, with the character in the edit beside it;
    // buttons 0 and 1 stand for comma and tab.
    EXPECT_TRUE(dialog->DelimiterRadio(3)->isChecked());
    EXPECT_EQ(other.text(), QStringLiteral(";"));
    EXPECT_TRUE(other.isEnabled());

    dialog->DelimiterRadio(1)->click();
    EXPECT_EQ(dialog->Delimiter(), QStringLiteral("\t"));
    EXPECT_EQ(dialog->ColumnList().size(), 4); // one column, padded for the three fields
    dialog->DelimiterRadio(3)->click();
    EXPECT_TRUE(other.isEnabled());
    // Choosing the button only opens the edit. The tab stays in force until the edit is left, even
    // though the edit may show something else.
    EXPECT_EQ(dialog->Delimiter(), QStringLiteral("\t"));

    other.setText(QStringLiteral("ab"));
    // setText() does not send editingFinished, so the signal is sent by hand as if the user had
    // left the edit.
    emit other.editingFinished();
    EXPECT_EQ(ui->MessageTexts(),
              QStringList{"Delimiter cannot be a number or an alphabet. Please Enter valid character."});
    // The refused text leaves the delimiter in use untouched.
    EXPECT_EQ(dialog->Delimiter(), QStringLiteral("\t"));

    // Blanks around the character are cut off, and the file is split again at once.
    other.setText(QStringLiteral(" ; "));
    emit other.editingFinished();
    EXPECT_EQ(dialog->Delimiter(), QStringLiteral(";"));
    EXPECT_EQ(dialog->ColumnList().mid(1, 2), (QStringList{"Name", "Outer Dia"}));

    other.setText(QString());
    emit other.editingFinished();
    // An empty edit is taken as no delimiter, without a message; the count of 1 below is still the
    // earlier refusal.
    EXPECT_EQ(dialog->Delimiter(), QString());
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(CsvImportSetDlg, SavedSettingsRoundTrip) {
    ScopedTestProfile profile;
    const QString section = QStringLiteral("Ring_Csv");
    {
        // This dialog is gone before the second one opens, so the profile is all that can carry
        // the settings over.
        CScopedFakeUiServices ui;
        auto dialog = OpenDialog(Fixture("csv_parts_tab.txt"), kFields, section);
        MapColumns(*dialog, {"Part", "OD", "<Expression>"});
        TypeInto(*dialog->MappingGrid(), 3, 4, QStringLiteral("1"));
        dialog->CombineCheck()->click();
        EXPECT_TRUE(dialog->CombineDuplicates());
        dialog->SaveSettingsButton()->click();
        EXPECT_TRUE(ui->messages.empty());
    }
    // Each field's entry ends with "::", the last one too. The third field is on "<Expression>"
    // and is stored as 0.
    EXPECT_EQ(GetProfileString(section, "MappedColumnNos"), QStringLiteral("1::2::0::"));
    // Two empty defaults and then "1". The empty entries must be kept, or the "1" would move to
    // the first field.
    EXPECT_EQ(GetProfileString(section, "MappedColumnDefaults"), QStringLiteral("::::1::"));
    EXPECT_EQ(GetProfileString(section, "DelimiterStr"), QStringLiteral("\t"));
    // First the heading flag, then the number of lines to skip.
    EXPECT_EQ(GetProfileString(section, "FirstHeaderSkipLines"), QStringLiteral("1::0::"));

    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_parts_tab.txt"), kFields, section);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 2), (QStringList{"Part", "OD", "<Expression>"}));
    EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 4), (QStringList{"", "", "1"}));
    PressOk(*dialog);
    // The third field comes from the saved default, so each row has "1" in place of the file's own
    // quantity.
    EXPECT_EQ(dialog->ImportedRows(),
              (QList<QStringList>{{"Ring 1", "200", "1"}, {"Ring 2", "150.5", "1"}, {"Ring 3", "90", "1"}}));
    // Only the button writes the profile.
    EXPECT_EQ(GetProfileString(section, "MappedColumnDefaults"), QStringLiteral("::::1::"));
}

// The profile as it was, and the reason on the message.
TEST_F(CsvImportSetDlg, SettingsThatCannotBeSavedSayWhy) {
    ScopedTestProfile profile;
    // The filler makes the profile larger than the 1024 bytes allowed below, so saving it again
    // must fail.
    ASSERT_TRUE(WriteProfileString("Grid", "Filler", QString(3000, QLatin1Char('x'))));
    QFile file(profile.UserFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_parts_tab.txt"), kFields, QStringLiteral("Ring_Csv"));
    {
        // The limit ends with this block, before the file is read back and compared.
        const CScopedFileSizeLimit limit(1024);
        dialog->SaveSettingsButton()->click();
    }
    EXPECT_EQ(
        ui->MessageTexts(),
        QStringList{"The settings could not be saved.\nThe file would be larger than the system allows."});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(CsvImportSetDlg, SavedSettingsOfAnotherFormatAreOffered) {
    const QString question =
        QStringLiteral("The file format appears to be different from the saved settings.\n "
                       "Would you still like to use the saved setting for import.");
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        ScopedTestProfile profile;
        WriteProfileString(kSection, "MappedColumnNos", "1::2::0::");
        WriteProfileString(kSection, "MappedColumnDefaults", "::::9::");
        WriteProfileString(kSection, "DelimiterStr", "\t");
        WriteProfileString(kSection, "FirstHeaderSkipLines", "1::1::");
        CScopedFakeUiServices ui;
        // The question comes up while the dialog is being opened, so the answer has to be waiting
        // by then.
        ui->messageAnswers.push_back(answer);
        auto dialog = OpenDialog(Fixture("csv_title_line.csv"));
        EXPECT_EQ(ui->MessageTexts(), QStringList{question});
        // The saved lines to skip count in every case; line 1 is blank, so
        // the heading is the next non-empty line.
        EXPECT_EQ(dialog->LinesToSkip(), 2);
        CSGridWnd& mapping = *dialog->MappingGrid();
        if (answer == MsgAnswer::No) {
            EXPECT_EQ(dialog->Delimiter(), QStringLiteral(","));
            EXPECT_TRUE(dialog->DelimiterRadio(0)->isChecked());
            // Refusing the saved settings brings back the detected comma, the default mapping and
            // empty defaults.
            EXPECT_EQ(GridColumn(mapping, 2), (QStringList{"<Expression>", "Name", "OD"}));
            EXPECT_EQ(GridColumn(mapping, 4), (QStringList{"", "", ""}));
        } else {
            EXPECT_EQ(dialog->Delimiter(), QStringLiteral("\t"));
            EXPECT_TRUE(dialog->DelimiterRadio(1)->isChecked());
            // Split at tabs, the comma file has a single column named by its whole heading line.
            // The saved column 1 fits that, column 2 does not exist and falls back to
            // "<Expression>", and 0 stood for it already.
            EXPECT_EQ(GridColumn(mapping, 2), (QStringList{"Name,OD,Qty", "<Expression>", "<Expression>"}));
            EXPECT_EQ(GridColumn(mapping, 4), (QStringList{"", "", "9"}));
        }
    }
}

TEST_F(CsvImportSetDlg, SavedColumnNumbersAreCheckedAgainstTheColumns) {
    ScopedTestProfile profile;
    // A negative number, one beyond the three columns and one that is no number: each of them ends
    // on "<Expression>".
    WriteProfileString(kSection, "MappedColumnNos", "-1::9::abc::");
    WriteProfileString(kSection, "MappedColumnDefaults", "a::b::c::");
    // The delimiter and the skipped lines agree with the file, so the question about another
    // format does not come up.
    WriteProfileString(kSection, "DelimiterStr", ",");
    WriteProfileString(kSection, "FirstHeaderSkipLines", "1::2::");
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_leading_blank.csv"));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 2),
              (QStringList{"<Expression>", "<Expression>", "<Expression>"}));
    // A bad column number does not cost the field its default.
    EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 4), (QStringList{"a", "b", "c"}));
}

TEST_F(CsvImportSetDlg, SavedDefaultsOfAnotherFieldCountAreRefused) {
    ScopedTestProfile profile;
    // Two entries for three fields. They cannot be assigned with certainty, so the whole set is
    // dropped.
    WriteProfileString(kSection, "MappedColumnNos", "1::2::");
    WriteProfileString(kSection, "MappedColumnDefaults", "x::y::");
    CScopedFakeUiServices ui;
    auto dialog = OpenDialog(Fixture("csv_leading_blank.csv"));
    EXPECT_EQ(
        ui->MessageTexts(),
        QStringList{"The saved settings for items in  the Import Column from the \ncolumn mapping table are "
                    "invalid. The Items for missing \ncolumns will be set to blank."});
    // The default mapping, and not the saved columns 1 and 2, which would have put "Name" into the
    // first row.
    EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 2), (QStringList{"<Expression>", "Name", "OD"}));
    EXPECT_EQ(GridColumn(*dialog->MappingGrid(), 4), (QStringList{"", "", ""}));
}
