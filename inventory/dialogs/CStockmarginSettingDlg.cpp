#include "inventory/dialogs/CStockmarginSettingDlg.h"

#include "foundation/controls/ControlStates.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// The pictures are compiled into this library; the resource has to be
// registered by name from outside any namespace.
static void InitMarginPictures() {
    static const bool done = [] {
        Q_INIT_RESOURCE(margin_pictures);
        return true;
    }();
    (void)done;
}

namespace {

// The state of the control-state table that shows the three pictures.
constexpr int kPicturesState = 2;

const char* const kOptionTexts[3] = {"No Margin", "Same Margin on all sides.",
                                     "Different Margin on each side."};

} // namespace

CStockmarginSettingDlg::CStockmarginSettingDlg(int marginMode, QWidget* parent)
    : CBoldFontDlg(kHelpId, parent), m_option(OptionFromMode(marginMode)), m_marginMode(marginMode) {
    InitMarginPictures();
    setWindowTitle(QStringLiteral("Stock Margins..."));
    m_group = new QButtonGroup(this);
    auto* options = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(kOptionTexts[i]), this);
        m_group->addButton(button, i);
        auto* picture = new QLabel(this);
        SetControlId(picture, kPictureIds[i]);
        // Hidden until the control states show it with its picture.
        picture->hide();
        options->addWidget(button, i, 0);
        options->addWidget(picture, i, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CStockmarginSettingDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CStockmarginSettingDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(buttons);
    // A dialog of a few fields keeps the size its controls need; it has nothing to stretch into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int CStockmarginSettingDlg::OptionFromMode(int marginMode) {
    switch (marginMode) {
    case kNoMargin:
        return 0;
    case kSameMargin:
        return 1;
    case kMarginPerSide:
        return 2;
    default:
        return -1;
    }
}

int CStockmarginSettingDlg::ModeFromOption(int option) {
    switch (option) {
    case 1:
        return kSameMargin;
    case 2:
        return kMarginPerSide;
    default:
        return kNoMargin;
    }
}

QRadioButton* CStockmarginSettingDlg::OptionButton(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

bool CStockmarginSettingDlg::OnInitDialog() {
    CBoldFontDlg::OnInitDialog();
    DoDataExchange(false);
    ApplyControlStates(this, kPicturesState, kStockInventoryStates);
    return true;
}

void CStockmarginSettingDlg::DoDataExchange(bool save) {
    if (save) {
        m_option = m_group->checkedId();
        return;
    }
    // A group with no option chosen: every button off.
    m_group->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        OptionButton(i)->setChecked(i == m_option);
    m_group->setExclusive(true);
}

void CStockmarginSettingDlg::accept() {
    EnsureInitialized();
    DoDataExchange(true);
    m_marginMode = ModeFromOption(m_option);
    CBoldFontDlg::accept();
}
