/*
 * Turns a label into a clickable link that opens its target and recolours itself when hovered or
 * visited. A left click runs OnClicked, which calls GotoURL: the desktop is asked first, and if it
 * declines, the command line of the default HTML program is looked up, rebuilt around the link and
 * started. The outcome travels back as a number that either marks the link visited or selects an
 * error text. Changes of hover or visited state go through ApplyColour.
 */
#include "foundation/controls/CHyperLink.h"

#include "foundation/util/CUiServices.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>
#include <algorithm>

namespace {

// Red is the low byte, so 0xFF0000 becomes (0, 0, 255), pure blue.
QColor ToQColor(std::uint32_t c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

std::uint32_t ToColourRef(const QColor& c) {
    return std::uint32_t(c.red()) + 256u * std::uint32_t(c.green()) + 65536u * std::uint32_t(c.blue());
}

// A link without a scheme is a local path; a missing one cannot be opened by
// anything, so the failure names the file rather than the association.
int DesktopFailureCode(const QString& link) {
    const QUrl url(link);
    // A scheme of one letter is taken for a drive: "C:/a.htm" parses with scheme "c" but is a
    // local path.
    const bool local = url.scheme().size() <= 1 || url.isLocalFile();
    const QString path = url.isLocalFile() ? url.toLocalFile() : link;
    if (local && !QFileInfo::exists(path))
        return CHyperLink::kFileNotFound;
    return CHyperLink::kNoAssociation;
}

// Desktop entries' field codes that stand for the file or URL to open.
const QStringList& Placeholders() {
    static const QStringList codes{"%u", "%U", "%f", "%F"};
    return codes;
}

// Finds the earliest place where the pattern occurs with %x replaced by one of the placeholder
// codes, or -1. In the text viewer "%u" the quoted pattern is found at 7, the position of the
// opening quote.
qsizetype FirstOf(const QString& text, const QString& pattern) {
    qsizetype best = -1;
    for (const QString& code : Placeholders()) {
        const qsizetype at = text.indexOf(QString(pattern).replace("%x", code));
        if (at >= 0 && (best < 0 || at < best))
            best = at;
    }
    return best;
}

// Only the [Desktop Entry] group counts: a desktop file may hold further groups with Exec lines of
// their own. An unreadable file or a missing line gives an empty string.
QString ExecLine(const QString& desktopFile) {
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.startsWith("Exec="))
            return line.mid(5).trimmed();
    }
    return {};
}

} // namespace

CHyperLink::CHyperLink(QWidget* parent)
    : QLabel(parent), m_hoverColour(ToColourRef(QApplication::palette().color(QPalette::Highlight))) {
    setTextFormat(Qt::PlainText);
}

CHyperLink::~CHyperLink() = default;

// Text and link stand in for each other when one is empty. The underlined font is set before
// PositionWindow, which measures the text with it.
void CHyperLink::PreSubclassWindow() {
    if (m_link.isEmpty())
        m_link = text();
    if (text().isEmpty())
        setText(m_link);
    QFont f = font();
    f.setUnderline(m_underline);
    setFont(f);
    PositionWindow();
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_link);
    ApplyColour();
}

// Changes the target and tooltip but not the visible text.
void CHyperLink::SetURL(const QString& link) {
    m_link = link;
    setToolTip(link);
}

void CHyperLink::SetVisited(bool visited) {
    m_visited = visited;
    ApplyColour();
}

// Hovering wins over visited; the visited colour returns when the mouse leaves.
std::uint32_t CHyperLink::CurrentColour() const {
    if (m_hovering)
        return m_hoverColour;
    return m_visited ? m_visitedColour : m_linkColour;
}

void CHyperLink::ApplyColour() {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(CurrentColour()));
    setPalette(p);
    update();
}

// Shrinks the label to its text while keeping the alignment. A 100 x 30 label at (0, 0),
// right-aligned and vertically centred with text of 40 x 16, gets top 14 - 8 = 6 and left 99 + 1 -
// 40 = 60. The + 1 is needed because QRect::right() is the last column inside.
void CHyperLink::PositionWindow() {
    if (!m_adjustSize)
        return;
    const QFontMetrics fm(font());
    const QSize extent = fm.size(0, text());
    QRect r = geometry();
    const Qt::Alignment a = alignment();
    if (a & Qt::AlignVCenter)
        r.setTop(r.center().y() - extent.height() / 2);
    r.setHeight(extent.height());
    if (a & Qt::AlignHCenter)
        r.setLeft(r.center().x() - extent.width() / 2);
    else if (a & Qt::AlignRight)
        r.setLeft(r.right() + 1 - extent.width());
    r.setWidth(extent.width());
    setGeometry(r);
}

void CHyperLink::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both press and release of the left button, with the release inside the label;
    // dragging off cancels it. The pressed flag is read here before it is cleared.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        OnClicked();
}

void CHyperLink::enterEvent(QEnterEvent* event) {
    m_hovering = true;
    ApplyColour();
    QLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event) {
    m_hovering = false;
    ApplyColour();
    QLabel::leaveEvent(event);
}

void CHyperLink::OnClicked() {
    // Emitted before the attempt, so listeners are told even when opening fails.
    emit clicked();
    const int result = GotoURL(m_link, m_htmlHandler);
    // Results above 32 mean success; the rest are failure codes for ErrorText.
    if (result > 32) {
        SetVisited(true);
        return;
    }
    QApplication::beep();
    ReportError(result);
}

CHtmlHandler CHtmlHandler::Desktop() {
    return {&CHyperLink::DesktopHtmlHandler, [](const QString& program, const QStringList& args) {
                return QProcess::startDetached(program, args);
            }};
}

int CHyperLink::GotoURL(const QString& link, const CHtmlHandler& handler) {
    if (UiServices().OpenWithDesktop(link))
        return kOpened;
    const int failure = DesktopFailureCode(link);
    // The handler is asked only after the desktop has declined, as its lookup can block for
    // seconds.
    const QStringList command =
        BuildHandlerCommand(handler.commandLine ? handler.commandLine() : QString(), link);
    if (command.isEmpty() || !handler.start)
        return failure;
    return handler.start(command.front(), command.mid(1)) ? kOpened : kFileNotFound;
}

// Cuts the command at its first placeholder, dropping what follows, and appends the link as a
// single argument after splitting, so spaces in it do no harm. viewer --new "%u" --x gives viewer,
// --new and the link. The quoted form is tried first, or its opening quote would be left in the
// kept part. A command with no program left gives an empty list, which GotoURL treats as having no
// handler.
QStringList CHyperLink::BuildHandlerCommand(const QString& command, const QString& link) {
    QString kept = command;
    const qsizetype quoted = FirstOf(command, "\"%x\"");
    const qsizetype bare = FirstOf(command, "%x");
    if (quoted >= 0)
        kept = command.left(quoted);
    else if (bare >= 0)
        kept = command.left(bare);
    QStringList parts = QProcess::splitCommand(kept);
    // Other field codes (icon, caption, entry path) have no value here.
    parts.erase(
        std::remove_if(parts.begin(), parts.end(),
                       [](const QString& p) { return p.size() == 2 && p.startsWith('%') && p != "%%"; }),
        parts.end());
    if (parts.isEmpty())
        return {};
    parts << link;
    return parts;
}

QString CHyperLink::DesktopHtmlHandler() {
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/html"});
    // Blocks for up to 3 seconds; a missing tool, a timeout or a failed exit counts as no handler.
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    // The answer must be a bare file name, since it is looked up in the applications folders.
    if (entry.isEmpty() || entry.contains('/'))
        return {};
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    return file.isEmpty() ? QString() : ExecLine(file);
}

void CHyperLink::ReportError(int code) {
    UiServices().Message("Unable to open hyperlink:\n\n" + ErrorText(code), MsgButtons::Ok, MsgIcon::Warning);
}

// A code without a case shows its number: 1 gives "Unknown Error (1) occurred."
QString CHyperLink::ErrorText(int code) {
    switch (code) {
    case 0:
        return "The operating system is out\nof memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied\naccess to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26:
        return "A sharing violation occurred. ";
    case 27:
        return "The filename association is\nincomplete or invalid.";
    case 28:
        return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
               "processed.";
    case 31:
        return "There is no application associated\nwith the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default:
        return QString("Unknown Error (%1) occurred.").arg(code);
    }
}
