/*
 * Shows one layout of the job's result at a time and lets the user step through the layouts, pick
 * one by number and accept or reject it. m_index, m_count and m_layout hold the position: Refresh
 * takes them afresh from the result, while Step and OnLayoutNumber move within the count it last
 * took. ShowLayout copies the layout's figures into members and fills the labels, the grid and the
 * drawing. ShowNumbers then writes those figures to the fields, so it has to run after ShowLayout.
 * A null m_grid marks a page whose controls are not made yet.
 */
#include "app/pages/CDetailsPage.h"

#include "app/pages/CJobView.h"
#include "app/pages/GridCellText.h"
#include "app/pages/JobCommandIds.h"
#include "foundation/controls/CColorButton.h"
#include "foundation/controls/FieldSizing.h"
#include "foundation/controls/UnitExchange.h"
#include "foundation/grid/CSGridParamLock.h"
#include "foundation/grid/CSGridWnd.h"
#include "foundation/units/UnitShortcuts.h"
#include "foundation/util/CUiServices.h"
#include "model/CAnulexDoc.h"
#include "output/dialogs/CSPatternWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {
// The layout number: up to the validator's seven digits.
constexpr int kLayoutNumberChars = 7;
const QString kResultMissing = QStringLiteral("Result does not exist");
const QString kBadNumber =
    QStringLiteral("This is not a valid layout number. Please enter a valid layout number.");
// Same order as m_fields and the values in ShowNumbers: index 2 is the percentage, the others are
// areas. The text holds "²", so it has to be read with fromUtf8, not fromLatin1.
const char* const kFieldCaptions[4] = {"Nett Stock area [m²]", "Total Waste area [m²]", "Utilization % ",
                                       "Pattern area [m²]"};

// The tooltip of one parts row. A disc has a single diameter, so its text leaves out the inner
// one.
QString RowTip(const CRing& ring) {
    const QString od = FormatLength(ring.GetOuterDiameter());
    if (ring.GetKind() == EPartKind::Ring)
        return QStringLiteral("RingId : %1, OD : %2, ID : %3 ReqQty : %4")
            .arg(ring.GetName(), od, FormatLength(ring.GetInnerDiameter()))
            .arg(ring.GetQuantity());
    return QStringLiteral("DiscId : %1, Diameter : %2, ReqQty : %3")
        .arg(ring.GetName(), od)
        .arg(ring.GetQuantity());
}
} // namespace

CDetailsPage::CDetailsPage(CSSheet& sheet, CDrawSettings& drawSettings)
    : CSPage(QStringLiteral("Details"), QStringLiteral("Details Page"), sheet), m_drawSettings(drawSettings) {
}

// The layout window is a child widget and is deleted by the QWidget base destructor, after this
// body has run, so it can still be reached here. It is null when the page was never initialised.
CDetailsPage::~CDetailsPage() {
    // The window must not draw a layout that goes with the document.
    if (m_layoutWindow)
        m_layoutWindow->SetLayout(nullptr);
}

// Makes the controls, lays them out and connects them before the base class's part runs. The
// figures themselves come later, through DoDataExchange or OnResultChanged.
bool CDetailsPage::OnInitDialog() {
    m_reject = new CColorButton(this);
    m_reject->setText(QStringLiteral("&Reject"));
    m_grid = new CSGridWnd(this);
    m_grid->Initialize(QStringLiteral("IDR_LAYOUTPARTS_OGL"));
    // Columns count from 1: name, pieces per sheet, pieces over all sheets, remarks. They mirror
    // the result, so there is nothing to edit.
    for (int c = 1; c <= 4; ++c)
        m_grid->SetColReadOnly(c, true);
    // FillPartsGrid and ForgetLayout alone decide the number of rows.
    m_grid->SetAllowDeleteRows(false);
    m_grid->SetAllowAppendRow(false);

    // The order must match kFirst, kPrev, kNext and kLast, which index m_steps. The "&" marks the
    // Alt shortcut letter.
    const char* stepTexts[4] = {"<<", "&Prev <", "> &Next ", ">>"};
    for (int i = 0; i < 4; ++i)
        m_steps[i] = new QPushButton(QString::fromLatin1(stepTexts[i]), this);
    m_number = new QLineEdit(this);
    // The upper bound has seven digits, as kLayoutNumberChars allows for. The validator lets 0
    // through; OnLayoutNumber refuses it.
    m_number->setValidator(new QIntValidator(0, 1000000, m_number));
    SetFieldChars(*m_number, kLayoutNumberChars);
    m_captionLabel = new QLabel(m_caption, this);
    m_plateText = new QLabel(QStringLiteral("Stock name (LxW)"), this);
    m_cutText = new QLabel(QStringLiteral("Number stocks"), this);
    for (QLabel* label : {m_plateText, m_cutText})
        label->setAlignment(Qt::AlignCenter);
    auto* fields = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_fieldCaptions[i] = new QLabel(QString::fromUtf8(kFieldCaptions[i]), this);
        m_fields[i] = new QLineEdit(this);
        m_fields[i]->setReadOnly(true);
        SetNumberField(*m_fields[i]);
        fields->addWidget(m_fieldCaptions[i], i, 0);
        fields->addWidget(m_fields[i], i, 1);
    }
    m_layoutWindow = new CSPatternWnd(m_drawSettings, this);
    m_layoutWindow->setWindowTitle(QStringLiteral("Pattern"));

    auto* outputs = new QHBoxLayout;
    // The buttons run the menu's commands, so both places do the same.
    const struct {
        const char* text;
        int command;
    } outputButtons[4] = {{"Show RTF Output", AppId::kShowRtfOutput},
                          {"Multiple layouts on a page", AppId::kMultipleLayouts},
                          {"Export Layouts as DXF", AppId::kExportDxf},
                          {"Generate NC Code...", AppId::kGenerateNc}};
    CJobView& view = GetView();
    for (const auto& output : outputButtons) {
        auto* button = new QPushButton(QString::fromLatin1(output.text), this);
        outputs->addWidget(button);
        // Copied out of the table because the table is local to this method, while the click comes
        // later. The view is the connection's context object, so Qt drops the connection when the
        // view goes.
        const int command = output.command;
        connect(button, &QPushButton::clicked, &view, [&view, command] { view.RequestCommand(command); });
    }
    outputs->addStretch(1);

    auto* stepRow = new QHBoxLayout;
    // The row reads as one phrase, such as "<< Prev 3 of 12 Reject Next >>", hence the number and
    // its caption in the middle.
    stepRow->addWidget(m_steps[kFirst]);
    stepRow->addWidget(m_steps[kPrev]);
    stepRow->addWidget(m_number);
    stepRow->addWidget(m_captionLabel);
    stepRow->addWidget(m_reject);
    stepRow->addWidget(m_steps[kNext]);
    stepRow->addWidget(m_steps[kLast]);
    stepRow->addStretch(1);
    // Column 2 holds no widget; it takes the spare width so that captions and fields stay
    // together.
    fields->setColumnStretch(2, 1);
    // The names and counts stay in view; on a small screen the remarks
    // scroll, so that the page fits its window beside the drawing.
    KeepColumnsInView(*m_grid, 3);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(m_plateText);
    left->addWidget(m_cutText);
    left->addWidget(new QLabel(QStringLiteral("Rings in layout :"), this));
    left->addWidget(m_grid, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(stepRow);
    right->addWidget(m_layoutWindow, 1);
    right->addWidget(new QLabel(QStringLiteral("Length ------>"), this));
    right->addLayout(outputs);
    auto* layout = new QHBoxLayout(this);
    // The parts table asks for all its columns and the drawing takes what is
    // left: on a small screen the drawing gives way first.
    m_grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // No stretch on the left and 1 on the right: extra width goes to the drawing.
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(m_steps[kFirst], &QPushButton::clicked, this, &CDetailsPage::OnFirstLayout);
    connect(m_steps[kPrev], &QPushButton::clicked, this, &CDetailsPage::OnPrevLayout);
    connect(m_steps[kNext], &QPushButton::clicked, this, &CDetailsPage::OnNextLayout);
    connect(m_steps[kLast], &QPushButton::clicked, this, &CDetailsPage::OnLastLayout);
    connect(m_reject, &QPushButton::clicked, this, &CDetailsPage::OnRejectLayout);
    // textEdited is sent for the user's typing but not for setText, so showing a number does not
    // count as entering one.
    connect(m_number, &QLineEdit::textEdited, this, &CDetailsPage::OnLayoutNumber);

    const CResult& result = GetDocument().GetJob().GetResult();
    // With at most one layout there is nowhere to step. Refresh later sets all four buttons by
    // position.
    if (result.GetLayoutCount() <= 1) {
        m_steps[kNext]->setEnabled(false);
        m_steps[kPrev]->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_plateText), static_cast<QWidget*>(m_cutText),
                       static_cast<QWidget*>(m_captionLabel)})
        SetBoldFont(w);
    CSPage::OnInitDialog();
    m_grid->Redraw();
    m_grid->SetCurrentCell(1, 1);
    return true;
}

bool CDetailsPage::DoDataExchange(bool store) {
    if (!m_grid)
        return true;
    // The page has no fields to store, so storing succeeds without touching anything and can never
    // hold up a page change or a command.
    if (store)
        return true;
    Refresh();
    ShowNumbers();
    return true;
}

// Each caption is rebuilt from the constant text, not from what the label shows, so repeated unit
// changes start from the same metric wording.
void CDetailsPage::ShowFieldCaptions() {
    for (int i = 0; i < 4; ++i)
        m_fieldCaptions[i]->setText(
            CaptionInCurrentUnit(QString::fromUtf8(kFieldCaptions[i]), QStringLiteral("Area")));
}

// Writes the figures ShowLayout left in the members. They are converted here and not when they are
// copied, so after a change of units it is enough to show them again.
void CDetailsPage::ShowNumbers() {
    // The areas are shown in the unit of the moment, so are their captions.
    ShowFieldCaptions();
    m_captionLabel->setText(m_caption);
    double values[4] = {AreaToUserUnit(m_usableArea), AreaToUserUnit(m_wasteArea), m_utilization,
                        AreaToUserUnit(m_partsArea)};
    // Utilisation gets two decimals, the areas three.
    for (int i = 0; i < 4; ++i)
        DDX_TextRounded(false, *m_fields[i], values[i], i == 2 ? 2 : 3);
    // While the flag is set OnLayoutNumber returns at once, so writing the number cannot start a
    // change of layout. Users count from 1: index 0 shows as 1.
    m_showing = true;
    m_number->setText(QString::number(m_index + 1));
    m_showing = false;
}

void CDetailsPage::EnableSteps(bool enable) {
    for (QPushButton* b : m_steps)
        b->setEnabled(enable);
}

// Empties the page when the result is gone. m_index is kept: Refresh uses it again if the next
// result has that many layouts.
void CDetailsPage::ForgetLayout() {
    m_number->setEnabled(false);
    EnableSteps(false);
    {
        // One empty row: nothing of a layout that is gone stays on show.
        CSGridParamLock lock(*m_grid);
        m_grid->SetRowCount(0);
        m_grid->SetRowCount(1);
    }
    // The page and the drawing each hold the pointer, so both must let go of it. With m_layout
    // null, ShowLayout and OnRejectLayout do nothing.
    m_layout = nullptr;
    m_layoutWindow->SetLayout(nullptr);
    m_usableArea = m_wasteArea = m_utilization = m_partsArea = 0.0;
    m_plateText->setText(QStringLiteral("Stock name (LxW)"));
    m_cutText->setText(QStringLiteral("Number stocks"));
}

void CDetailsPage::OnResultChanged() {
    if (!m_grid)
        return;
    // Testing for a result here keeps Refresh from reaching its message box.
    if (GetDocument().HasResults())
        Refresh();
    else
        ForgetLayout();
    // Needed on both paths: after Refresh it writes the new figures, after ForgetLayout the zeros.
    ShowNumbers();
}

// Takes the count, the position and the layout anew from the result. It leaves the number fields
// alone; DoDataExchange and OnResultChanged call ShowNumbers after it.
void CDetailsPage::Refresh() {
    const CAnulexDoc& doc = GetDocument();
    if (!doc.HasResults()) {
        // Forgotten first: the message lets the window paint.
        ForgetLayout();
        ShowMessageBox(kResultMissing, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    const CResult& result = doc.GetJob().GetResult();
    m_count = result.GetLayoutCount();
    // A new result may be shorter. With index 7 and now 5 layouts the page goes back to the first;
    // with 9 layouts it stays at 7.
    if (m_index >= m_count)
        m_index = 0;
    // Fetched again each time, since a pointer kept from an earlier result may no longer be valid.
    m_layout = result.GetLayoutAt(m_index);
    UpdateViewVisibility();
    const bool several = m_count > 1;
    // Of three layouts, index 0 allows only Next and Last, index 1 all four buttons, index 2 only
    // First and Prev.
    m_steps[kNext]->setEnabled(several && m_index < m_count - 1);
    m_steps[kLast]->setEnabled(several && m_index < m_count - 1);
    m_steps[kFirst]->setEnabled(several && m_index > 0);
    m_steps[kPrev]->setEnabled(several && m_index > 0);
    m_number->setEnabled(true);
    ShowLayout();
}

// Hides the table and the drawing when the position lies beyond the count.
void CDetailsPage::UpdateViewVisibility() {
    const bool shown = m_index < m_count;
    m_grid->setVisible(shown);
    m_layoutWindow->setVisible(shown);
    m_layoutWindow->update();
}

// Brings the labels, the table, the button and the drawing in line with m_layout and stores its
// figures for ShowNumbers.
void CDetailsPage::ShowLayout() {
    if (!m_layout)
        return;
    const CAnulexDoc& doc = GetDocument();
    m_usableArea = m_layout->GetStockUsableArea();
    m_wasteArea = m_layout->GetWasteArea();
    m_utilization = m_layout->GetUtilization();
    m_partsArea = m_layout->GetPartsArea();
    if (const CStock* stock = m_layout->GetStock()) {
        const QString length = FormatLength(stock->GetLength());
        const QString width = FormatLength(stock->GetWidth());
        // Material and thickness join the size only when the job keeps the material per stock.
        m_plateText->setText(doc.IsMaterialPerStock()
                                 ? QStringLiteral("Stk: %1  [%2x%3-%4-%5]")
                                       .arg(stock->GetName(), length, width, stock->GetMaterial(),
                                            FormatLength(stock->GetThickness()))
                                 : QStringLiteral("Stk: %1  [%2 x %3]").arg(stock->GetName(), length, width));
    }
    m_cutText->setText(QStringLiteral("Cut \t: %1 Sheets").arg(m_layout->GetTimesToCut()));
    m_caption = QStringLiteral("of %1").arg(m_count);
    const bool accepted = m_layout->IsAccepted();
    // The button's text names what a click will do, not the present state: an accepted layout
    // offers "Reject".
    m_reject->SetColor(accepted ? 0xFF00u : 255u);
    m_reject->setText(accepted ? QStringLiteral("Reject") : QStringLiteral("Accept"));
    FillPartsGrid();
    m_layoutWindow->SetLayout(m_layout);
}

// Lists only the entries that occur in this layout. Counts of 2, 0 and 3 make two rows: entry 0 in
// row 1 and entry 2 in row 2.
void CDetailsPage::FillPartsGrid() {
    const CAnulexDoc& doc = GetDocument();
    CSGridParamLock lock(*m_grid);
    m_grid->SetRowCount(0);
    const std::vector<std::int64_t> counts =
        m_layout->GetPartCountsPerEntry(static_cast<std::size_t>(doc.GetRingCount()));
    // The rows are made in one step: a table growing row by row does work for every row.
    m_grid->SetRowCount(
        static_cast<int>(std::count_if(counts.begin(), counts.end(), [](std::int64_t n) { return n > 0; })));
    // Rows count from 1, entries from 0. r moves on only for listed entries.
    int r = 1;
    for (int i = 0; i < doc.GetRingCount(); ++i) {
        const std::int64_t n = counts[static_cast<std::size_t>(i)];
        // Must skip exactly what the count above leaves out, or r would run past the rows made.
        if (n <= 0)
            continue;
        const CRing& ring = *doc.GetRingAt(i);
        SetCellText(*m_grid, r, 1, ring.GetName());
        SetCellText(*m_grid, r, 2, QString::number(n));
        // Pieces over all sheets: 3 in the layout, cut 4 times, gives 12.
        SetCellText(*m_grid, r, 3, QString::number(n * m_layout->GetTimesToCut()));
        SetCellText(*m_grid, r, 4, ring.GetRemarks());
        CGridStyle tip;
        tip.SetUserAttribute(kToolTipAttribute, RowTip(ring));
        m_grid->SetStyleRange(CGridRange::Rows(r, r), tip);
        ++r;
    }
}

// Goes to the given layout. The index is not checked here: callers must pass 0 to m_count - 1 and
// have a result.
void CDetailsPage::Step(int index) {
    const CResult& result = GetDocument().GetJob().GetResult();
    m_index = index;
    m_layout = result.GetLayoutAt(index);
    UpdateViewVisibility();
    const bool first = index == 0;
    const bool last = index == m_count - 1;
    m_steps[kFirst]->setEnabled(!first);
    m_steps[kPrev]->setEnabled(!first);
    m_steps[kNext]->setEnabled(!last);
    m_steps[kLast]->setEnabled(!last);
    ShowLayout();
    ShowNumbers();
}

void CDetailsPage::OnFirstLayout() {
    if (GetDocument().HasResults() && m_count > 0)
        Step(0);
}

// Stops at the first layout instead of going round to the last.
void CDetailsPage::OnPrevLayout() {
    if (m_index > 0 && m_count > 0)
        Step(m_index - 1);
}

void CDetailsPage::OnNextLayout() {
    // With no layouts the bound is -1, so nothing happens.
    if (m_index < m_count - 1)
        Step(m_index + 1);
}

void CDetailsPage::OnLastLayout() {
    if (GetDocument().HasResults() && m_count > 0)
        Step(m_count - 1);
}

// Runs at every edit of the number, not only when the entry is finished.
void CDetailsPage::OnLayoutNumber() {
    if (m_showing || !GetDocument().HasResults())
        return;
    bool ok = false;
    const long long number = m_number->text().toLongLong(&ok);
    // Empty text does not convert and is refused like 0. The upper bound also makes the cast to
    // int below lossless.
    if (!ok || number <= 0 || number > m_count) {
        ShowMessageBox(kBadNumber);
        return;
    }
    // The typed number counts from 1, so 1 is index 0.
    m_index = static_cast<int>(number - 1);
    m_layout = GetDocument().GetJob().GetResult().GetLayoutAt(m_index);
    ShowLayout();
    UpdateViewVisibility();
    ShowNumbers();
}

// One button serves both ways: it turns the layout's present state round. The change goes through
// the document, by index, because the page holds the layout as const.
void CDetailsPage::OnRejectLayout() {
    if (!m_layout)
        return;
    CAnulexDoc& doc = GetDocument();
    doc.SetLayoutAccepted(m_index, !m_layout->IsAccepted());
    ShowLayout();
    doc.RecalculateResults();
    ShowNumbers();
}

void CDetailsPage::wheelEvent(QWheelEvent* event) {
    // Towards the user is the next layout, as a page turns.
    if (event->angleDelta().y() < 0)
        OnNextLayout();
    else
        OnPrevLayout();
    // Accepted, so that the event does not travel on to the parent widget.
    event->accept();
}
