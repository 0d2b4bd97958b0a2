#pragma once

class QLayout;
class QPlainTextEdit;
class QWidget;

// Widths of fields measured in characters of their own font, so that a field
// is as wide as what it holds whatever the font, instead of stretched over the
// window by its layout.
inline constexpr int kNumberFieldChars = 12;
inline constexpr int kTextFieldChars = 40;

// The width a field needs to show `chars` digits, frame included.
int FieldWidthForChars(const QWidget& field, int chars);

// Fixes the field's width to hold `chars` characters (never narrower than
// the field's own size hint, so spin arrows and pickers keep their room).
void SetFieldChars(QWidget& field, int chars);
inline void SetNumberField(QWidget& field) {
    SetFieldChars(field, kNumberFieldChars);
}
inline void SetTextField(QWidget& field) {
    SetFieldChars(field, kTextFieldChars);
}

// A notes box as wide as a text field of `chars` characters and `lines` high.
void SetNotesBox(QPlainTextEdit& box, int chars, int lines);

class QTableView;

// The width the table needs to show its first `columns` visible columns side
// by side, with its row headings, frame and a vertical scroll bar.
int TableWidthForColumns(const QTableView& table, int columns);
// Keeps the table at least as wide as all its visible columns as they are
// shown, hidden or resized, so that a layout never squeezes a column out of
// sight; where the window is narrower, the page around it scrolls.
void KeepColumnsInView(QTableView& table);
// Keeps only the first `columns` visible columns in view; the table scrolls
// to the others where the window is narrow, and shows them all where it
// is not (its preferred width is that of all its columns).
void KeepColumnsInView(QTableView& table, int columns);
