#pragma once

#include "foundation/controls/CBoldFontDlg.h"
#include "foundation/grid/GridTypes.h"

class QLabel;
class QLineEdit;

// "Input Expression for Selected Cells": asks for the expression the selected
// grid cells are filled with. In format mode the title is "Edit String
// Expression" and the help speaks of texts; in evaluate mode of numbers.
class CEditValueDlg : public CBoldFontDlg {
    Q_OBJECT
public:
    explicit CEditValueDlg(EExpressionMode mode, QWidget* parent = nullptr);

    EExpressionMode Mode() const { return m_mode; }
    QString Expression() const;
    QLineEdit* ExpressionEdit() const { return m_edit; }

protected:
    bool OnInitDialog() override;

private:
    EExpressionMode m_mode;
    QLineEdit* m_edit = nullptr;
    QLabel* m_help = nullptr;
};
