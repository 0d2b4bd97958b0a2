/*
 * Shows a help file with a contents list to the left and a Back button above, both lying in
 * margins kept free of text. Loading a file runs RebuildContents, which lists the document's
 * headings and stores each one's anchor in its item. Choosing an item sets the source to that
 * anchor, so the move enters the browser's history, and the history in turn enables the Back
 * button.
 */
#include "foundation/controls/CHelpBrowser.h"

#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {
constexpr int kContentsWidth = 230;
constexpr int kBarHeight = 30;
constexpr int kAnchorRole = Qt::UserRole;

// The first anchor name inside a block: headings carry their section's name.
QString BlockAnchor(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.constFirst();
    }
    // Empty when the block has no named anchor; RebuildContents then leaves the heading out.
    return {};
}
} // namespace

CHelpBrowser::CHelpBrowser(QWidget* parent)
    : QTextBrowser(parent), m_contents(new QTreeWidget(this)), m_back(new QToolButton(this)) {
    setOpenExternalLinks(true);
    m_contents->setHeaderHidden(true);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_back->setText(QStringLiteral("Back"));
    m_back->setObjectName(QStringLiteral("HelpBack"));
    m_back->setEnabled(false);
    m_back->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Reserves the strips that PlaceSideWidgets fills; without them the list and the button would
    // cover the text.
    setViewportMargins(kContentsWidth, kBarHeight, 0, 0);
    connect(m_back, &QToolButton::clicked, this, &QTextBrowser::backward);
    connect(this, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    // Going back loads the file again without passing doSetSource; the signal
    // comes before the new text is in, so the list is rebuilt afterwards.
    connect(this, &QTextBrowser::sourceChanged, this, &CHelpBrowser::RebuildContents, Qt::QueuedConnection);
    connect(m_contents, &QTreeWidget::itemClicked, this, &CHelpBrowser::OnContentsItem);
    // Activation lets the keyboard choose an item as well, since pressing Enter sends no click.
    connect(m_contents, &QTreeWidget::itemActivated, this, &CHelpBrowser::OnContentsItem);
}

void CHelpBrowser::ShowAt(const QString& helpFilePath, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(helpFilePath);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    setSource(url);
    if (!anchor.isEmpty())
        scrollToAnchor(anchor);
}

QString CHelpBrowser::HeadingInView() const {
    // The search starts at the text in the viewport's top left corner and runs downwards. It finds
    // the first heading at or below that point, even one further down than the visible part, and
    // not the heading of a section already scrolled past.
    QTextBlock block = cursorForPosition(QPoint(0, 0)).block();
    for (; block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            return block.text();
    }
    return {};
}

void CHelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // The contents are read from the document, so the base has to load the new text first.
    QTextBrowser::doSetSource(name, type);
    RebuildContents();
}

void CHelpBrowser::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    PlaceSideWidgets();
}

void CHelpBrowser::PlaceSideWidgets() {
    // The side widgets live in the margins the viewport leaves free.
    const QRect area = contentsRect();
    // The button is 26 high in a bar of 30, with 2 free above and below; the list is 226 wide in a
    // margin of 230, which leaves a gap of 4 before the text.
    m_back->setGeometry(area.left() + 2, area.top() + 2, 80, kBarHeight - 4);
    m_contents->setGeometry(area.left(), area.top() + kBarHeight, kContentsWidth - 4,
                            area.height() - kBarHeight);
}

void CHelpBrowser::RebuildContents() {
    // A move within the same file keeps the list.
    const QUrl file = source().adjusted(QUrl::RemoveFragment);
    // After an ordinary load the queued call finds the file already listed and stops here. An
    // empty list is tried again even for the same file.
    if (file == m_listed && m_contents->topLevelItemCount() > 0)
        return;
    m_listed = file;
    m_contents->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString anchor = BlockAnchor(block);
        // An item without an anchor would have nowhere to lead, so only second and third level
        // headings that carry one are listed.
        if (level < 2 || level > 3 || anchor.isEmpty())
            continue;
        // A third level heading goes under the latest chapter, or to the top level if none has
        // come yet. Levels 3, 2, 3 give two top items, the second with one child.
        QTreeWidgetItem* item =
            level == 2 || !chapter ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(chapter);
        if (level == 2)
            chapter = item;
        item->setText(0, block.text());
        item->setData(0, kAnchorRole, anchor);
    }
}

void CHelpBrowser::OnContentsItem(QTreeWidgetItem* item) {
    if (!item)
        return;
    // Through the source, so that "Back" returns to where the reader was.
    QUrl url = source();
    // Only the fragment is replaced, so the move stays within the current file and the contents
    // list is kept.
    url.setFragment(item->data(0, kAnchorRole).toString());
    setSource(url);
}
