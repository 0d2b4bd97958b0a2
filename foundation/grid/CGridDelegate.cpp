/*
 * Builds, fills and reads the cell editors and paints push buttons. The view opens an editor
 * through createEditor, setEditorData then puts the cell's text in it and keeps that text as a
 * property on the widget, and setModelData compares the two before it hands a changed text to the
 * view. The model is not written here. The kind of editor comes from the merged cell style, so a
 * control set on a column applies to its cells.
 */
#include "foundation/grid/CGridDelegate.h"

#include "foundation/grid/CGridView.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

CGridDelegate::CGridDelegate(CGridView* view) : QStyledItemDelegate(view), m_view(view) {}

QWidget* CGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    const int row = CGridModel::GridRow(index), col = CGridModel::GridCol(index);
    const CGridStyle style = m_view->GetStyleRowCol(row, col);
    switch (style.GetControl()) {
    case EGridControl::DropDownList:
    case EGridControl::ComboBox: {
        auto* box = new QComboBox(parent);
        box->setEditable(style.GetControl() == EGridControl::ComboBox);
        box->addItems(SplitChoiceList(style.choices.value_or(QString())));
        box->setFrame(false);
        m_view->NoteEditor(box, index);
        return box;
    }
    case EGridControl::Edit:
    case EGridControl::UnitVal: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setAlignment(ToQtAlign(style.align.value_or(EGridAlign::Left)));
        m_view->NoteEditor(edit, index);
        return edit;
    }
    // Check boxes, push buttons and the remaining controls get no editor; a null result tells Qt
    // not to open one.
    default:
        return nullptr;
    }
}

namespace {
const char kInitialText[] = "anulexInitialText";
} // namespace

// An editor that never went through setEditorData has no stored text and counts as changed, so its
// text is stored.
bool CGridDelegate::IsEditorChanged(const QWidget* editor) {
    const QVariant initial = editor->property(kInitialText);
    return !initial.isValid() || initial.toString() != EditorText(editor);
}

void CGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // MatchFixedString ignores case, so "abc" finds an entry "ABC"; a text not in the list
        // gives -1, which selects nothing.
        const int i = box->findText(text, Qt::MatchFixedString);
        if (box->isEditable()) {
            box->setCurrentIndex(i);
            // This has to follow setCurrentIndex, which puts the entry's own text in the field:
            // with "abc" stored and "ABC" listed, the user still sees "abc".
            box->setEditText(text);
        } else {
            box->setCurrentIndex(i);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A key that opened the editor is typed into it after this.
        edit->setText(text);
        edit->selectAll();
    }
    // What the editor started with: leaving it unchanged stores nothing, so a
    // value shown rounded is not replaced by its rounded text.
    editor->setProperty(kInitialText, EditorText(editor));
}

QString CGridDelegate::EditorText(const QWidget* editor) {
    if (auto* box = qobject_cast<const QComboBox*>(editor))
        return box->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(editor))
        return edit->text();
    return QString();
}

void CGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    if (IsEditorChanged(editor))
        m_view->StoreEditorText(index, EditorText(editor));
}

void CGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const CGridStyle style = m_view->GetStyleRowCol(CGridModel::GridRow(index), CGridModel::GridCol(index));
    if (style.GetControl() != EGridControl::PushButton) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = style.GetValue();
    button.state = option.state | QStyle::State_Raised;
    // An option without a widget falls back to the application's style.
    QStyle* s = option.widget ? option.widget->style() : QApplication::style();
    s->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

bool CGridDelegate::eventFilter(QObject* object, QEvent* event) {
    // Tab and Shift+Tab move through the table even from an open editor.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The base class would treat these keys as its own commit and move, so they return before
        // reaching it.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return m_view->EditorKey(key);
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
