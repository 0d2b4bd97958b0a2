/*
 * Builds a small modal dialog from string-table entries and the program version. The constructor
 * creates the labels, wires the link and the OK button, then nests a grid of picture and texts
 * above the button row. The version text comes from a static function, so it can be had without a
 * dialog.
 */
#include "app/CAboutDlg.h"

#include "foundation/controls/ResourceStrings.h"
#include "foundation/util/CUiServices.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kTitleText = 243;
constexpr int kContactText = 192;
constexpr int kWebAddress = 216;
} // namespace

QString CAboutDlg::TitleText(const QString& productName, int programVersion) {
    // The version as a number with two decimals, always with a point.
    const int major = programVersion / 100;
    // Version 205 splits into 2 and 5, and the padding to two digits gives "2.05", not "2.5".
    const int minor = programVersion % 100;
    return QStringLiteral("%1 %2.%3").arg(productName).arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

CAboutDlg::CAboutDlg(int programVersion, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Anulex"));
    const QIcon icon(QStringLiteral(":/app/anulex.png"));
    setWindowIcon(icon);

    auto* picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(32, 32));
    // An id missing from the string table gives an empty text, hence the fixed name as fallback.
    const QString product = LoadResString(kTitleText);
    m_title =
        new QLabel(TitleText(product.isEmpty() ? QStringLiteral("Anulex") : product, programVersion), this);
    m_contact = new QLabel(LoadResString(kContactText), this);
    QFont bold = m_contact->font();
    bold.setWeight(QFont::ExtraBold); // the weight 800 of the maker's contact text
    m_contact->setFont(bold);

    const QString address = LoadResString(kWebAddress);
    // Both places of %1 take the same address, escaped because the label reads it as HTML.
    m_link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), this);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_link->setToolTip(address);
    // The label only reports the click; the UI services do the opening.
    connect(m_link, &QLabel::linkActivated, this,
            [](const QString& link) { UiServices().OpenWithDesktop(link); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(m_contact, 1, 1);
    grid->addWidget(m_link, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    // A dialog of a few fields keeps the size its controls need; it has nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
