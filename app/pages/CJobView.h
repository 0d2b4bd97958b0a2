#pragma once

#include <QWidget>
#include <memory>

class CAnulexDoc;
class CSSheet;
struct CAppSettings;

// The window of one open job: the property sheet with its six pages and the
// job commands of the job window's menu. The document and the settings
// outlive the view.
class CJobView : public QWidget {
    Q_OBJECT
public:
    CJobView(CAnulexDoc& doc, CAppSettings& settings, QWidget* parent = nullptr);
    ~CJobView() override;

    CAnulexDoc& GetDocument() const { return m_doc; }
    CAppSettings& GetSettings() const { return m_settings; }
    CSSheet& GetSheet() const { return *m_sheet; }

    // A page's button that stands for a command of the menu asks for the
    // command (by its number) here; the frame runs it as the menu would.
    void RequestCommand(int command) { emit CommandRequested(command); }

    // Called by the frame once the view is in place: makes the result pages
    // available when the job already has a result (a job opened from a file
    // that holds one).
    void OnInitialUpdate();
    // Lets the active page store (true) or show again (false) its data; false
    // when the page refuses what its fields hold (it has said why). Used
    // before the frames close and before every command that reads the job.
    bool ExchangeActivePage(bool store);

    // Menu commands of the job window. Each command that reads the job lets
    // the active page store its fields first and stops when the page refuses
    // them, so an output never misses the edit on screen.
    void OnOptimizeJob();
    void RunOptimization();
    void OnShowRtfOutput();
    void OnMultiLayoutsPage();
    void OnExportDxfFiles();
    void OnGenerateNcCode();
    // "Unit Settings...": the active page of every job window in this one's
    // top-level window stores its data, the units dialog runs, and each page
    // then shows its data again in the units now in force.
    void OnUnitSettings();
    void OnDxfSettings();
    void OnCustomizeHeader();

    // F6 / Shift+F6: the keyboard focus to the next or previous pane of the
    // window, in turn the row of page tabs and each table of the active page
    // in reading order (a page without a table is one pane, entered at its
    // first field).
    void FocusPane(bool next);
    // The panes in that order.
    QList<QWidget*> Panes() const;

    // After the application changed the custom column names.
    void RefreshPartCustomColumns();
    void RefreshStockCustomColumns();

signals:
    void CommandRequested(int command);

private:
    CAnulexDoc& m_doc;
    CAppSettings& m_settings;
    std::unique_ptr<CSSheet> m_sheet;
    int m_resultListener = 0;
};
