/*
 * Asks for a text and passes it to the grid's column search on every press of Find Next; the
 * search itself is the grid's work.
 */
#include "foundation/grid/CGridFindDialog.h"

#include "foundation/grid/CGridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CGridFindDialog::CGridFindDialog(CGridView* grid) : QDialog(grid), m_grid(grid), m_text(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Find"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Find what:"), this));
    layout->addWidget(m_text);
    auto* next = new QPushButton(QStringLiteral("Find Next"), this);
    // Enter in the text field presses this button.
    next->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    layout->addWidget(next);
    layout->addWidget(close);
    // One row of a field and two buttons: nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(next, &QPushButton::clicked, this, &CGridFindDialog::FindNext);
    // Closing only hides the dialog, so the typed text is still there when it is shown again.
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
}

void CGridFindDialog::FindNext() {
    m_grid->FindInColumn(m_text->text());
}
