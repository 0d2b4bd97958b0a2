/*
 * Measures a laid-out window and returns lines of text for controls that stick out, overlap, clip
 * their text or cannot be reached. LayoutFaults has Collect flatten the widget tree into Control
 * records and a list of scroll areas, then runs the checks over them, which append to one shared
 * fault list. Geometry is read as it stands, so the layouts must be settled first: LayoutFaultsAt
 * shows, resizes and settles the window before it measures. Rectangles can be compared only within
 * one scrollRoot, so Collect hands a new root to scrolled contents and to document windows.
 */
#include "support/gui/LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <vector>

namespace {

// The pointers own nothing: a record holds good only while the widgets live and keep their
// geometry.
struct Control {
    QWidget* widget;
    QWidget* scrollRoot; // the window, or the contents of the scroll area it lies in
    QRect rect;          // in the coordinates of scrollRoot
};

// Class name, then the object name if set, then up to 40 characters of the text: a label "Kerf :"
// without an object name gives QLabel "Kerf :".
QString NameOf(const QWidget& w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        text = group->title();
    QString name = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty())
        name += QStringLiteral(" ") + w.objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"") + text.left(40) + QStringLiteral("\"");
    return name;
}

QString RectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A control whose inside belongs to it (edits, lists, buttons) rather than a
// container of further controls.
bool IsWholeControl(const QWidget& w) {
    // QScrollArea is left out because its contents are controls to check in their own right, while
    // other scrolling views, such as tables, count as one control.
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QTabBar*>(&w) ||
           (qobject_cast<const QAbstractScrollArea*>(&w) && !qobject_cast<const QScrollArea*>(&w));
}

// Goes depth first, so a holder is recorded before the controls in it. scrollRoot must be `parent`
// or one of its ancestors, as mapTo needs that.
void Collect(QWidget& parent, QWidget& window, QWidget* scrollRoot, std::vector<Control>& out,
             std::vector<QScrollArea*>& scrollers) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Visibility is asked relative to the window, so a window not yet shown can still be
        // collected, while controls on a hidden page are dropped.
        if (!w || w->isWindow() || !w->isVisibleTo(&window))
            continue;
        out.push_back({w, scrollRoot, QRect(w->mapTo(scrollRoot, QPoint(0, 0)), w->size())});
        if (auto* area = qobject_cast<QMdiArea*>(w)) {
            // Each document window must lie in the workspace, and may overlap
            // the others: each is a root of its own.
            for (QMdiSubWindow* sub : area->subWindowList()) {
                if (!sub->isVisibleTo(&window) || sub->isMinimized())
                    continue;
                // Widget and root are the same here, which is the mark CheckInside uses to
                // recognise a document window.
                out.push_back({sub, sub, QRect(QPoint(0, 0), sub->size())});
                Collect(*sub, window, sub, out, scrollers);
            }
            continue;
        }
        if (auto* scroller = qobject_cast<QScrollArea*>(w)) {
            scrollers.push_back(scroller);
            // What a scroll area holds is reachable however far it reaches.
            if (QWidget* contents = scroller->widget(); contents && contents->isVisibleTo(&window))
                Collect(*contents, window, contents, out, scrollers);
            continue;
        }
        // Going into a whole control would report its inner parts, such as the line edit of a spin
        // box, as controls of their own.
        if (!IsWholeControl(*w))
            Collect(*w, window, scrollRoot, out, scrollers);
    }
}

// The control must lie inside each widget that holds it, up to the window or
// the scrolled contents it belongs to.
void CheckInside(const Control& c, QStringList& faults) {
    // A document window is checked against the workspace it lies in.
    const bool document = c.widget == c.scrollRoot;
    // The position is mapped anew for each holder, so a control that fits its parent is still
    // caught where an outer holder cuts it off. The first holder that fails ends the walk, which
    // gives at most one line per control.
    for (QWidget* holder = c.widget->parentWidget(); holder; holder = holder->parentWidget()) {
        const QRect inHolder(c.widget->mapTo(holder, QPoint(0, 0)), c.widget->size());
        if (!holder->rect().contains(inHolder)) {
            faults << QStringLiteral("%1 %2 lies outside %3 %4")
                          .arg(NameOf(*c.widget), RectText(inHolder), NameOf(*holder),
                               RectText(holder->rect()));
            return;
        }
        // A document window is its own root, which the walk up through its parents cannot meet, so
        // it is stopped after its direct parent instead.
        if (holder == c.scrollRoot || holder->isWindow() || document)
            return;
    }
}

// Contents that show whole, without their scroll bars.
void CheckNoScrolling(const std::vector<QScrollArea*>& scrollers, QStringList& faults) {
    for (QScrollArea* scroller : scrollers) {
        const QWidget* contents = scroller->widget();
        const QSize room = scroller->viewport()->size();
        if (contents && (contents->width() > room.width() || contents->height() > room.height()))
            faults << QStringLiteral("%1 needs %2x%3 and must scroll in %4x%5")
                          .arg(NameOf(*contents))
                          .arg(contents->width())
                          .arg(contents->height())
                          .arg(room.width())
                          .arg(room.height());
    }
}

bool Contains(const QWidget& outer, const QWidget& inner) {
    return outer.isAncestorOf(&inner);
}

void CheckOverlaps(const std::vector<Control>& controls, QStringList& faults) {
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            // Rectangles with different roots are in different coordinates and say nothing about
            // each other. A group box and the buttons in it share an area by design, hence the
            // ancestor test in both directions.
            if (a.scrollRoot != b.scrollRoot || Contains(*a.widget, *b.widget) ||
                Contains(*b.widget, *a.widget))
                continue;
            const QRect common = a.rect & b.rect;
            // Controls that merely touch pass: x 10 with width 80 covers pixels 10 to 89, so a
            // neighbour starting at 90 shares none, while one starting at 50 shares 40.
            if (common.width() > 0 && common.height() > 0)
                faults << QStringLiteral("%1 %2 overlaps %3 %4")
                              .arg(NameOf(*a.widget), RectText(a.rect), NameOf(*b.widget), RectText(b.rect));
        }
}

QString PlainText(QString text) {
    // A mnemonic marker takes no room; a doubled one shows as one.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled markers must be parked as \x01 before this, or they would be removed too: "Cut
    // && &Paste" becomes "Cut & Paste".
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widest line decides, not the sum of the lines; an empty text gives 0.
int LinesWidth(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// Rich text has to be laid out to learn its size, since its tags take no room; other text is
// measured from the font metrics, line by line.
QSize LabelTextSize(const QLabel& label) {
    const QString text = label.text();
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        // The document's default margin would otherwise be added to the size and make a label that
        // fits look too small.
        document.setDocumentMargin(0);
        document.setHtml(text);
        return document.size().toSize();
    }
    const QFontMetrics metrics = label.fontMetrics();
    return {LinesWidth(metrics, PlainText(text)),
            metrics.height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1)};
}

void CheckLabel(const QLabel& label, QStringList& faults) {
    if (label.text().isEmpty())
        return;
    // QLabel keeps this margin apart from its contents margins, so it comes off on four sides: a
    // contents width of 40 with margin 2 leaves 36.
    const QRect room = label.contentsRect().marginsRemoved(
        QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    // A wrapped label folds its text to the width it has, so the height is what can run short.
    if (label.wordWrap()) {
        if (label.heightForWidth(label.width()) > label.height())
            faults << QStringLiteral("%1 needs height %2, has %3")
                          .arg(NameOf(label))
                          .arg(label.heightForWidth(label.width()))
                          .arg(label.height());
        return;
    }
    const QSize text = LabelTextSize(label);
    if (text.width() > room.width() || text.height() > room.height())
        faults << QStringLiteral("%1 text needs %2x%3, has %4x%5")
                      .arg(NameOf(label))
                      .arg(text.width())
                      .arg(text.height())
                      .arg(room.width())
                      .arg(room.height());
}

void CheckButton(const QAbstractButton& button, QStringList& faults) {
    if (button.text().isEmpty())
        return;
    // A tool bar's button shows its picture alone.
    if (const auto* tool = qobject_cast<const QToolButton*>(&button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    const int text = LinesWidth(button.fontMetrics(), PlainText(button.text()));
    int needed = text;
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
        // The size hint already counts the indicator and the gap beside it, so it replaces the
        // bare text width.
        needed = button.sizeHint().width();
    } else {
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        // With a text of 50, an icon 16 wide and a style margin of 6, the button needs 50 + 20 + 6
        // = 76.
        needed = text + icon + margin;
    }
    if (needed > button.width() || button.fontMetrics().height() > button.height())
        faults << QStringLiteral("%1 text needs width %2, has %3x%4")
                      .arg(NameOf(button))
                      .arg(needed)
                      .arg(button.width())
                      .arg(button.height());
}

void CheckGroupTitle(const QGroupBox& group, QStringList& faults) {
    if (group.title().isEmpty())
        return;
    QFont font = group.font();
    // A checkable group draws its check box beside the heading, so the indicator's width is added.
    const int needed = QFontMetrics(font).horizontalAdvance(PlainText(group.title())) +
                       (group.isCheckable() ? group.style()->pixelMetric(QStyle::PM_IndicatorWidth) : 0);
    if (needed > group.width())
        faults << QStringLiteral("%1 heading needs width %2, has %3")
                      .arg(NameOf(group))
                      .arg(needed)
                      .arg(group.width());
}

// Every shown column can be brought into view: at some position of the
// table's horizontal scroll bar it lies wholly inside the table's viewport
// (a column wider than the viewport at least starts inside it). The scroll
// bar is moved through its range, by items or by pixels as the table scrolls,
// and put back.
void CheckColumns(QTableView& table, QStringList& faults) {
    const QHeaderView& header = *table.horizontalHeader();
    QScrollBar& bar = *table.horizontalScrollBar();
    // With the scroll bar switched off the user cannot move the table, so the loop below looks at
    // the current position alone.
    const bool canScroll = table.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int width = table.viewport()->width();
    std::vector<bool> seen(static_cast<size_t>(header.count()), false);
    const int before = bar.value();
    // A step of 0 would keep the loop from advancing.
    const int step = std::max(1, bar.singleStep());
    for (int v = canScroll ? bar.minimum() : before; v <= (canScroll ? bar.maximum() : before); v += step) {
        bar.setValue(v);
        for (int i = 0; i < header.count(); ++i) {
            const int left = table.columnViewportPosition(i);
            const int size = header.sectionSize(i);
            // `left` is relative to the viewport at the present scroll position and negative for a
            // column that starts off to the left. In a viewport 300 wide, a column of 100 counts
            // as seen at 200 but not at 201.
            if (size > 0 && left >= 0 && (left + size <= width || (size > width && left < width)))
                seen[static_cast<size_t>(i)] = true;
        }
        if (v == bar.maximum())
            break;
        // Makes the last step land exactly on the maximum: with a range of 0 to 25 and a step of
        // 10, v runs 0, 10, 20, is set to 15 here, and the loop's increment brings it to 25.
        if (v + step > bar.maximum())
            v = bar.maximum() - step;
    }
    bar.setValue(before);
    for (int i = 0; i < header.count(); ++i) {
        // A hidden column has size 0 and so was not marked as seen, but that is no fault.
        if (header.isSectionHidden(i) || seen[static_cast<size_t>(i)])
            continue;
        const QString heading =
            table.model() ? table.model()->headerData(i, Qt::Horizontal).toString() : QString();
        faults << QStringLiteral("%1 column %2 \"%3\" (width %4) cannot be scrolled into its view %5 wide")
                      .arg(NameOf(table))
                      .arg(i + 1)
                      .arg(heading)
                      .arg(header.sectionSize(i))
                      .arg(width);
    }
    const int row = table.verticalHeader()->defaultSectionSize();
    if (table.viewport()->height() < row)
        faults << QStringLiteral("%1 shows no row: height %2")
                      .arg(NameOf(table))
                      .arg(table.viewport()->height());
}

// Place is checked first, then the text or columns by kind; check boxes and radio buttons go
// through the button branch. Kinds not named here, such as line edits, get the place check alone.
void CheckControl(const Control& c, QStringList& faults) {
    CheckInside(c, faults);
    if (const auto* label = qobject_cast<const QLabel*>(c.widget))
        CheckLabel(*label, faults);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(c.widget))
        CheckButton(*button, faults);
    else if (const auto* group = qobject_cast<const QGroupBox*>(c.widget))
        CheckGroupTitle(*group, faults);
    else if (auto* table = qobject_cast<QTableView*>(c.widget))
        CheckColumns(*table, faults);
}

} // namespace

void SettleLayouts(QWidget& window) {
    // Activating a layout can resize inner widgets and post new layout requests for them, so one
    // round may leave deeper levels with old geometry.
    for (int i = 0; i < 6; ++i) {
        if (window.layout())
            window.layout()->activate();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

QStringList LayoutFaults(QWidget& window, EScrolling scrolling) {
    std::vector<Control> controls;
    std::vector<QScrollArea*> scrollers;
    Collect(window, window, &window, controls, scrollers);
    QStringList faults;
    for (const Control& c : controls)
        CheckControl(c, faults);
    CheckOverlaps(controls, faults);
    if (scrolling == EScrolling::NotNeeded)
        CheckNoScrolling(scrollers, faults);
    return faults;
}

QStringList LayoutFaultsAt(QWidget& window, QSize size, EScrolling scrolling) {
    window.show();
    // Settling before the resize as well puts the layouts' minimum size in force by the time the
    // new size is asked for.
    SettleLayouts(window);
    window.resize(size);
    SettleLayouts(window);
    QStringList faults = LayoutFaults(window, scrolling);
    // A window with a larger minimum keeps that size, and the checks above ran at it. Asked for
    // 400x300, a window that needs a width of 520 is reported as needing 520x300; one that stays
    // smaller than asked is no fault.
    if (window.size() != size && (window.width() > size.width() || window.height() > size.height()))
        faults << QStringLiteral("the window needs %1x%2 and does not fit %3x%4")
                      .arg(window.width())
                      .arg(window.height())
                      .arg(size.width())
                      .arg(size.height());
    return faults;
}
