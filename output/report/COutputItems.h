#pragma once

#include <QString>
#include <vector>

// One section of the job report as the user arranged it.
struct CItem {
    int previewBitmap = -1; // id of the section's preview picture
    QString caption;
    int code = -1; // section code of the report dispatch
    int show = 0;
    int pageBreak = 0;
};

inline constexpr char kRtfSettingsSection[] = "CustRtfSettings";

// The ordered report items with their show and page-break switches, kept in
// the profile section "CustRtfSettings". The list order is the report order.
// A subclass supplies the program's sections through AddItems.
class COutputItems {
public:
    COutputItems() = default;
    virtual ~COutputItems() = default;

    // Empties the list and fills it with the default items.
    virtual void AddItems();

    // Writes the order, the two switch lists and both switches; false when the
    // profile cannot be written.
    bool SaveToProfile() const;
    // The default items rearranged by the stored order; true when a stored
    // order was applied, false when the defaults stay. The switches are read
    // either way.
    bool LoadFromProfile();

    // Caption and preview of the item with `code`; false (outputs untouched,
    // so a preview preset to -1 stays -1) when no item has it.
    bool FindItemByCode(int code, QString& caption, int& preview) const;

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Throws std::out_of_range for an index outside the list.
    const CItem& GetItemAt(int index) const;
    CItem& GetItemAt(int index);
    void SetItemAt(int index, const CItem& item);
    // Exchanges two items (dialog Up and Down); indexes outside do nothing.
    void SwapItems(int first, int second);
    const std::vector<CItem>& GetItems() const { return m_items; }

    int GetShadeHeader() const { return m_shadeHeader; }
    void SetShadeHeader(int shade) { m_shadeHeader = shade; }
    int GetReducePartDetails() const { return m_reducePartDetails; }
    void SetReducePartDetails(int reduce) { m_reducePartDetails = reduce; }

protected:
    void ClearItems() { m_items.clear(); }
    void AppendItem(int code, const QString& caption, int previewBitmap);

private:
    std::vector<CItem> m_items;
    int m_shadeHeader = 1;
    int m_reducePartDetails = 1;
};
