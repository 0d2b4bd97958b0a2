#pragma once

#include <QDialog>

class CGridView;
class QLineEdit;

// The kit's find dialog: looks for a text in the current column of its grid,
// from the row below the current cell down, starting again at the top.
class CGridFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit CGridFindDialog(CGridView* grid);

    void FindNext();

private:
    CGridView* m_grid;
    QLineEdit* m_text;
};
