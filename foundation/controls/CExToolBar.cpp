/*
 * Gives tool bar buttons their icons by position in the strip bitmaps. Each list that loads and
 * each action that is added runs ApplyImages over the whole bar, so lists and buttons may come in
 * either order. Buttons stay untouched until the normal list exists.
 */
#include "foundation/controls/CExToolBar.h"

#include <QAction>
#include <QActionEvent>
#include <QWidgetAction>

CExToolBar::CExToolBar(QWidget* parent) : QToolBar(parent) {}

CExToolBar::~CExToolBar() = default;

bool CExToolBar::SetImageListFromBitmap(ImageKind kind, const QString& bitmap, int size,
                                        std::uint32_t maskColour) {
    // Built apart from m_lists, so a strip that fails to load leaves the earlier list in place.
    auto list = std::make_unique<CExImageList>();
    if (!list->CreateSquare(bitmap, size, maskColour))
        return false;
    m_lists[std::size_t(kind)] = std::move(list);
    setIconSize(QSize(size, size));
    ApplyImages();
    return true;
}

bool CExToolBar::SetImageLists(int size, const QString& normal, const QString& hot, const QString& disabled,
                               std::uint32_t maskColour) {
    bool ok = SetImageListFromBitmap(ImageKind::Normal, normal, size, maskColour);
    // The call stands before "&& ok" so that this strip is loaded even if the previous one failed.
    ok = SetImageListFromBitmap(ImageKind::Hot, hot, size, maskColour) && ok;
    if (!disabled.isEmpty())
        ok = SetImageListFromBitmap(ImageKind::Disabled, disabled, size, maskColour) && ok;
    return ok;
}

const CExImageList* CExToolBar::ImageList(ImageKind kind) const {
    return m_lists[std::size_t(kind)].get();
}

void CExToolBar::actionEvent(QActionEvent* event) {
    QToolBar::actionEvent(event);
    // Setting an icon sends a change event back to this method; without the test for additions
    // ApplyImages would set itself off again.
    if (event->type() == QEvent::ActionAdded)
        ApplyImages();
}

void CExToolBar::ApplyImages() {
    if (!m_lists[0])
        return;
    static constexpr QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Active, QIcon::Disabled};
    int index = 0;
    for (QAction* action : actions()) {
        // Skipped without raising the index: a button, a separator and a button take images 0 and
        // 1.
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
            continue;
        QIcon icon;
        for (std::size_t k = 0; k < m_lists.size(); ++k) {
            if (!m_lists[k])
                continue;
            const QPixmap image = m_lists[k]->Image(index);
            if (!image.isNull())
                icon.addPixmap(image, kModes[k]);
        }
        // A button beyond the end of every strip keeps the icon it has.
        if (!icon.isNull())
            action->setIcon(icon);
        ++index;
    }
}
