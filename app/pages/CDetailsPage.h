#pragma once

#include "app/pages/CSPage.h"

class CColorButton;
class CDrawSettings;
class CLayout;
class CSGridWnd;
class CSPatternWnd;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 5 of the sheet: one layout of the result at a time, with its plate,
// its parts, the layout drawing, stepping, rejecting and the outputs.
class CDetailsPage : public CSPage {
    Q_OBJECT
public:
    // `drawSettings`: how the layout window draws.
    CDetailsPage(CSSheet& sheet, CDrawSettings& drawSettings);
    ~CDetailsPage() override;

    bool DoDataExchange(bool store) override;
    // Shows the result as it stands; without one the page empties without
    // the message its activation gives.
    void OnResultChanged() override;
    void Refresh();
    void ShowLayout();
    void UpdateViewVisibility();

    void OnFirstLayout();
    void OnPrevLayout();
    void OnNextLayout();
    void OnLastLayout();
    void OnLayoutNumber();
    void OnRejectLayout();

    int GetIndex() const { return m_index; }
    const CLayout* GetCurrentLayout() const { return m_layout; }
    const CDrawSettings& DrawSettings() const { return m_drawSettings; }
    CSGridWnd* PartsGrid() const { return m_grid; }
    CSPatternWnd* LayoutWindow() const { return m_layoutWindow; }
    QLineEdit* NumberEdit() const { return m_number; }
    CColorButton* RejectButton() const { return m_reject; }
    QLabel* PlateLabel() const { return m_plateText; }
    QLabel* CutLabel() const { return m_cutText; }
    QLabel* CaptionLabel() const { return m_captionLabel; }
    QLineEdit* UtilizationField() const { return m_fields[2]; }
    // The captions of the four numbers, in the order usable, waste,
    // utilisation, parts area.
    QLabel* FieldCaption(int i) const { return m_fieldCaptions[i]; }
    QPushButton* StepButton(int which) const { return m_steps[which]; }
    // StepButton indexes.
    enum { kFirst, kPrev, kNext, kLast };

protected:
    bool OnInitDialog() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Step(int index);
    void EnableSteps(bool enable);
    void FillPartsGrid();
    void ForgetLayout();
    void ShowNumbers();
    void ShowFieldCaptions();

    CDrawSettings& m_drawSettings;
    // Not owned: it points into the document's result and is null when there is none.
    const CLayout* m_layout = nullptr;
    // The current layout's figures as ShowLayout last read them; areas are converted to the user's
    // unit only when shown.
    double m_usableArea = 0.0;
    double m_wasteArea = 0.0;
    double m_utilization = 0.0;
    double m_partsArea = 0.0;
    QString m_caption = QStringLiteral("Layout 0 of 0");
    // Counts from 0; the number field shows it plus one.
    int m_index = 0;
    // Taken from the result in Refresh; the step handlers and typed numbers are checked against
    // it.
    int m_count = 0;
    // True while ShowNumbers writes the number field.
    bool m_showing = false;

    // The page is the Qt parent of these controls and deletes them.
    CSGridWnd* m_grid = nullptr;
    CSPatternWnd* m_layoutWindow = nullptr;
    CColorButton* m_reject = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_fields[4] = {};
    QLabel* m_fieldCaptions[4] = {};
    QLabel* m_plateText = nullptr;
    QLabel* m_cutText = nullptr;
    QLabel* m_captionLabel = nullptr;
    QPushButton* m_steps[4] = {};
};
