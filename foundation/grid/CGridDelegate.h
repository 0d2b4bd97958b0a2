#pragma once

#include <QStyledItemDelegate>

class CGridView;

// Editors for the cell controls: a line edit for plain and unit-valued cells,
// a fixed list for drop-down lists, an editable list for combo boxes. Check
// boxes and push buttons are drawn here and clicked through the view; they
// have no editor.
class CGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CGridDelegate(CGridView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The text of an editor made here.
    static QString EditorText(const QWidget* editor);
    // False while the editor still holds the text it was opened with.
    static bool IsEditorChanged(const QWidget* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    CGridView* m_view;
};
