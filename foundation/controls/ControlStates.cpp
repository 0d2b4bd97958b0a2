/*
 * Drives the look of a dialog from constant tables. ApplyControlStates walks a table, picks the
 * rows of the requested state, finds each row's widget by the number stored on it and sets its
 * visibility, enabling and content. Numbers must therefore be set with SetControlId before a table
 * is applied.
 */
#include "foundation/controls/ControlStates.h"

#include "foundation/controls/ResourceStrings.h"
#include "foundation/grid/CBitmapCache.h"
#include "foundation/grid/CSGridWnd.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace {
const char kIdProperty[] = "anulexControlId";

void SetControlText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else
        control->setWindowTitle(text);
}
} // namespace

// In the first row, state 71 shows and enables control 200 and, if it is a grid, tiles bitmap 151
// behind it.
const CControlState kDiscPageStates[] = {{71, 200, 'G', 151, 1, 1}, {-1, 0, 0, 0, 0, 0}};
const CControlState kRingsPageStates[] = {{71, 268, 'G', 152, 1, 1}, {-1, 0, 0, 0, 0, 0}};
const CControlState kStockPageStates[] = {{71, 289, 'G', 153, 1, 1}, {-1, 0, 0, 0, 0, 0}};
const CControlState kStockInventoryStates[] = {
    {2, 285, 'B', 158, 1, 1}, {2, 283, 'B', 156, 1, 1}, {2, 284, 'B', 157, 1, 1}, {-1, 0, 0, 0, 0, 0}};

void SetControlId(QWidget* control, int id) {
    control->setProperty(kIdProperty, id);
}

QWidget* FindControlById(QWidget* dialog, int id) {
    if (!dialog)
        return nullptr;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // The isValid test matters for id 0: a widget without the property would also convert to 0
        // and match.
        if (w->property(kIdProperty).isValid() && w->property(kIdProperty).toInt() == id)
            return w;
    }
    return nullptr;
}

int CountControlStates(const CControlState* table) {
    int n = 0;
    while (table[n].state != -1)
        ++n;
    return n;
}

void ApplyControlStates(QWidget* dialog, int state, const CControlState* table) {
    for (int i = 0; table[i].state != -1; ++i) {
        const CControlState& row = table[i];
        if (row.state != state)
            continue;
        QWidget* control = FindControlById(dialog, row.controlId);
        // One table can serve dialogs that have only some of its controls.
        if (!control)
            continue;
        control->setVisible(row.show != 0);
        control->setEnabled(row.enable != 0);
        switch (row.kind) {
        case 'T':
            SetControlText(control, LoadResString(row.resourceId));
            break;
        case 'B':
            // A control of another type keeps its content, but the visibility and enabling set
            // above still apply.
            if (auto* label = qobject_cast<QLabel*>(control))
                label->setPixmap(QPixmap::fromImage(SharedBitmapCache().GetBitmap(row.resourceId)));
            break;
        case 'G':
            if (auto* grid = qobject_cast<CSGridWnd*>(control))
                grid->SetBackgroundBitmap(row.resourceId, EBitmapMode::Tile);
            break;
        default:
            break;
        }
    }
}
