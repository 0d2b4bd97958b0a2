/*
 * Shows one tip at a time and remembers across runs where to go on. The constructor takes the
 * start-up flag and the file place from the profile, starts at the top when the tips file's time
 * stamp has changed, and reads a tip before the controls are built, so the label opens with its
 * text. Each press of the next button reads on and refreshes the label. The destructor stores the
 * place reached, while the check box is stored only on accept.
 */
#include "app/CTipDlg.h"

#include "foundation/util/CUiServices.h"
#include "foundation/util/Profile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kFrameMinWidth = 360;
constexpr int kFrameMinHeight = 140;
} // namespace

CTipDlg::CTipDlg(const QString& tipsPath, QWidget* parent) : QDialog(parent) {
    // The entry is stored inverted: 0, also the default when it is missing, means show tips, so a
    // first run has the box checked.
    m_showAtStartup = GetProfileInt(kTipSection, "StartUp", 0) == 0;
    const qint64 position = GetProfileInt(kTipSection, "FilePos", 0);
    m_bulb.load(QStringLiteral(":/app/tip_bulb.png"));
    if (m_tips.Open(tipsPath)) {
        qint64 start = position;
        const QString stamp = m_tips.TimeStampText();
        if (stamp != GetProfileString(kTipSection, "TimeStamp")) {
            WriteProfileString(kTipSection, "TimeStamp", stamp);
            start = 0;
        }
        // Seek refuses a negative place or one past the end without moving the file. No tip is
        // read then, the text stays empty, and the destructor stores place 0, so the next dialog
        // begins at the top.
        if (!m_tips.Seek(start))
            ShowMessageBox(QString::fromLatin1(kTipsTroubleText));
        else
            ReadNextTip();
    } else {
        m_tipText = QString::fromLatin1(kTipsMissingText);
    }
    // Comes last because the controls take the tip text, the check state, the bulb's size and
    // whether the file is open from the members set above.
    BuildControls();
}

CTipDlg::~CTipDlg() {
    // After a read the position is just behind the tip shown, which is where the next dialog
    // starts. With no file open the stored place is left alone.
    if (m_tips.IsOpen()) {
        WriteProfileInt(kTipSection, "FilePos", static_cast<int>(m_tips.Position()));
        m_tips.Close();
    }
}

void CTipDlg::BuildControls() {
    setWindowTitle(QStringLiteral("Tip of the Day"));
    setWindowIcon(QIcon(QStringLiteral(":/app/anulex.png")));
    m_frameArea = new QWidget(this);
    m_frameArea->setMinimumSize(kFrameMinWidth, kFrameMinHeight);
    m_tipLabel = new QLabel(m_tipText, m_frameArea);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The tip sits on the white of the frame area.
    m_tipLabel->setStyleSheet(QStringLiteral("background: white; color: black;"));
    auto* frameLayout = new QVBoxLayout(m_frameArea);
    // Keeps the label clear of what paintEvent draws: a bulb of 32 by 32 pixels gives a left
    // margin of 40 and a top margin of 36.
    frameLayout->setContentsMargins(m_bulb.width() + 8, m_bulb.height() + 4, 8, 8);
    frameLayout->addWidget(m_tipLabel);

    m_startupCheck = new QCheckBox(QStringLiteral("&Show Tips on StartUp"), this);
    m_startupCheck->setChecked(m_showAtStartup);
    m_nextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    m_nextTip->setEnabled(m_tips.IsOpen());
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setDefault(true);
    connect(m_nextTip, &QPushButton::clicked, this, &CTipDlg::OnNextTip);
    connect(close, &QPushButton::clicked, this, &CTipDlg::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startupCheck);
    buttons->addStretch();
    buttons->addWidget(m_nextTip);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frameArea);
    layout->addLayout(buttons);
}

void CTipDlg::ReadNextTip() {
    // A file without tips also returns false, but only a failed rewind is reported; otherwise the
    // text just comes back empty.
    if (!m_tips.ReadNextTip(m_tipText) && m_tips.RewindFailed())
        ShowMessageBox(QString::fromLatin1(kTipsTroubleText));
}

void CTipDlg::OnNextTip() {
    ReadNextTip();
    m_tipLabel->setText(m_tipText);
}

void CTipDlg::accept() {
    m_showAtStartup = m_startupCheck->isChecked();
    WriteProfileInt(kTipSection, "StartUp", m_showAtStartup ? 0 : 1);
    QDialog::accept();
}

// The bulb and heading are painted on the dialog itself and show through the frame area, a plain
// child widget that fills no background of its own.
void CTipDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const QRect area = m_frameArea->geometry();
    painter.fillRect(area, Qt::white);
    painter.drawPixmap(area.topLeft(), m_bulb);
    const QRect heading(area.left() + m_bulb.width() + 8, area.top(), area.width() - m_bulb.width() - 8,
                        m_bulb.height());
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QStringLiteral("Did you know..."));
}
