#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <set>

class CJobView;
class CSPage;
struct CAppSettings;
class CStockPage;
class CDiscPage;
class CRingsPage;
class CSettingPage;
class CSummaryPage;
class CDetailsPage;
class QStackedWidget;
class QTabBar;

// The job's six pages behind one row of tabs. Leaving a page runs its
// storing exchange first, and a refusal keeps it; the two result pages are
// marked "-x" and refused while the job has no result.
class CSSheet : public QWidget {
    Q_OBJECT
public:
    enum PageIndex { kStocks = 0, kDisc = 1, kRings = 2, kSetting = 3, kSummary = 4, kDetails = 5 };
    static constexpr int kPageCount = 6;

    CSSheet(CJobView& view, CAppSettings& settings);
    ~CSSheet() override;

    CJobView& GetView() const { return m_view; }
    int GetActiveIndex() const { return m_active; }
    CSPage* GetActivePage() const;
    CSPage* GetPage(int index) const;
    int GetPageCount() const { return kPageCount; }
    QTabBar& TabBar() const { return *m_tabs; }

    CStockPage& StockPage() const;
    CDiscPage& DiscPage() const;
    CRingsPage& RingsPage() const;
    CSettingPage& SettingPage() const;

    // Leaves the active page (which may refuse) and activates `index`;
    // true when `index` is active afterwards.
    bool SetActivePage(int index);
    void EnableResultPages(bool enable, bool showSummary);
    void EnablePage(int index, bool enable);
    // After a change of the job's result, wherever it was made: the result
    // pages' marks follow the job and the built pages show it as it stands.
    void ShowResultState();
    bool IsPageUnavailable(int index) const { return m_unavailable.count(index) > 0; }
    QString GetTabText(int index) const;

    void UpdateToolTips();

private:
    void OnTabChanged(int index);
    bool SwitchTo(int index);
    void ShowOnly(int index);
    // The page at a page index; an index outside the sheet is a fault here.
    CSPage* PageAt(int index) const;

    CJobView& m_view;
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    std::array<CSPage*, kPageCount> m_pages{};
    std::set<int> m_unavailable;
    int m_active = 0;
    int m_remembered = 0;
};
