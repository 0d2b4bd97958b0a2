// The right-click menu and the background picture of CSGridWnd.
#include "foundation/grid/CBitmapCache.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/grid/GridEditKeys.h"

#include <QHeaderView>
#include <QMenu>
#include <QPainter>

// The menu is built anew for each right-click, so the state of the two expression entries fits the
// column clicked. The grid is its Qt parent, but the returned pointer owns it; a QMenu destroyed
// first takes itself off its parent, so it is not deleted twice.
std::unique_ptr<QMenu> CSGridWnd::BuildPopupMenu(int col) {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("Wnd_PopUp"));
    menu->addAction(QStringLiteral("Find In Column..."), this, &CSGridWnd::OnFindInColumn);
    // The keys named are the ones the grid's key handling takes.
    auto named = [](const char* text, EGridEditCommand command) {
        // Qt draws what follows the tab in the shortcut column. It is text only and registers no
        // shortcut, so Cut shows "Ctrl-X" while the key press itself is handled elsewhere.
        return QString::fromLatin1(text) + QStringLiteral("\t ") + GridEditKeyText(command);
    };
    menu->addAction(named("Cut", EGridEditCommand::Cut), this, [this] { CutIfAllowed(); });
    menu->addAction(named("Copy", EGridEditCommand::Copy), this, [this] { CopyCells(); });
    menu->addAction(named("Paste", EGridEditCommand::Paste), this, [this] { PasteAddingRows(); });
    menu->addSeparator();
    menu->addAction(named("Delete", EGridEditCommand::Delete), this, &CSGridWnd::OnEditDelete);
    QAction* insert = menu->addAction(QStringLiteral("Insert Row"), this, &CSGridWnd::OnInsertRow);
    insert->setEnabled(false);
    menu->addAction(QStringLiteral("Append Row"), this, &CSGridWnd::OnAppendRow);
    bool evaluate = false, format = false;
    GetExpressionCommands(col, evaluate, format);
    QAction* eval =
        menu->addAction(QStringLiteral("Evaluate Expression..."), this, &CSGridWnd::OnEvaluateExpression);
    eval->setEnabled(evaluate);
    QAction* fmt =
        menu->addAction(QStringLiteral("Format Expression..."), this, &CSGridWnd::OnFormatExpression);
    fmt->setEnabled(format);
    return menu;
}

void CSGridWnd::OnRightClick(int, int col, const QPoint& globalPos) {
    // Also over the headings and the empty area, so that "Append Row" can
    // give an empty table its first row.
    std::unique_ptr<QMenu> menu = BuildPopupMenu(col);
    // exec() returns once the menu is closed, so the menu outlives the choice made in it.
    menu->exec(globalPos);
}

void CSGridWnd::SetBackgroundBitmap(int bitmapId, EBitmapMode mode) {
    // Only the low 16 bits count: 0x10005 becomes 5, and 0x10000 becomes 0, which OnDrawGrid takes
    // as no picture.
    m_bitmapId = bitmapId & 0xFFFF;
    m_bitmapMode = mode;
    Redraw();
}

namespace {
void DrawPicture(QPainter& p, const QRect& area, const QImage& image, EBitmapMode mode) {
    if (area.isEmpty() || image.isNull())
        return;
    p.save();
    // Centre and AtOrigin draw the image at its full size, so without the clip a large one would
    // run over the cells.
    p.setClipRect(area);
    switch (mode) {
    case EBitmapMode::Tile:
        p.drawTiledPixmap(area, QPixmap::fromImage(image), QPoint(0, 0));
        break;
    case EBitmapMode::Centre:
        p.drawImage(area.center() - QPoint(image.width() / 2, image.height() / 2), image);
        break;
    case EBitmapMode::Stretch:
        p.drawImage(area, image);
        break;
    case EBitmapMode::AtOrigin:
        p.drawImage(area.topLeft(), image);
        break;
    }
    p.restore();
}
} // namespace

// Paints only the space the cells leave free: a strip right of the last visible column and one
// below the last row, or the whole viewport when there are no rows. The strips share the bottom
// right corner, where the lower one is painted last.
void CSGridWnd::OnDrawGrid(QPainter& painter) {
    if (m_bitmapId == 0 || GetColCount() < 1)
        return;
    const QImage& image = SharedBitmapCache().GetBitmap(m_bitmapId);
    const QRect client = viewport()->rect();
    const int lastCol = LastVisibleCol();
    if (lastCol >= 1) {
        // Grid columns count from 1 but Qt's sections from 0, hence the - 1. QRect::right() is the
        // last pixel inside, hence the + 1 below: with columns ending at 300 in an 800 pixel
        // viewport, the strip covers 300 to 799 and is 500 wide.
        const int right = columnViewportPosition(lastCol - 1) + columnWidth(lastCol - 1);
        if (right < client.right())
            DrawPicture(painter, QRect(right, 0, client.right() - right + 1, client.height()), image,
                        m_bitmapMode);
    }
    if (GetRowCount() >= 1) {
        const int bottom = rowViewportPosition(GetRowCount() - 1) + rowHeight(GetRowCount() - 1);
        if (bottom < client.bottom())
            DrawPicture(painter, QRect(0, bottom, client.width(), client.bottom() - bottom + 1), image,
                        m_bitmapMode);
    } else {
        DrawPicture(painter, client, image, m_bitmapMode);
    }
}
