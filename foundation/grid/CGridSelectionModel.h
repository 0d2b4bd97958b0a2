#pragma once

#include <QItemSelectionModel>

class CGridView;

// Lets the grid decide before the current cell moves: a pending edit that
// fails its check, or the grid's own refusal, keeps the current cell where it
// is, and the old cell is still current while the grid is asked.
class CGridSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    CGridSelectionModel(CGridView* view, QAbstractItemModel* model);

    void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;

private:
    CGridView* m_view;
};
