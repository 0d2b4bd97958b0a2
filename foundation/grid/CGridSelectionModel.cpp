/*
 * Puts the view's BeforeCurrentChange ahead of each real move made through setCurrentIndex; a
 * false answer returns before the base class runs, so neither current cell nor selection changes.
 */
#include "foundation/grid/CGridSelectionModel.h"

#include "foundation/grid/CGridView.h"

CGridSelectionModel::CGridSelectionModel(CGridView* view, QAbstractItemModel* model)
    : QItemSelectionModel(model, view), m_view(view) {}

void CGridSelectionModel::setCurrentIndex(const QModelIndex& index,
                                          QItemSelectionModel::SelectionFlags command) {
    if (index != currentIndex() && !m_view->BeforeCurrentChange(index))
        return;
    QItemSelectionModel::setCurrentIndex(index, command);
}
