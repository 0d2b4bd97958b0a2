#pragma once

#include "output/dxf/CLayer.h"

#include <QString>
#include <vector>

// One item of a DXF layout drawing that the user can switch on or off.
struct CDxfItem {
    QString name;
    int output = 0;
    int layerNumber = 0;
};

// The DXF export settings of the program: the six items ("Stock", "PartOD",
// "PartID", "PartTable", "PartName", "PartDimension") with their output
// switch and layer number, the part-name alias flag and the text height
// (positive: automatic, negative: fixed at its absolute value). Kept in the
// profile section "DxfSettings".
class CDxfSettings {
public:
    static constexpr int kItemCapacity = 6;

    CDxfSettings();

    std::vector<CDxfItem>& GetItems() { return m_items; }
    const std::vector<CDxfItem>& GetItems() const { return m_items; }
    // The output switch of the first item of exactly that name; 0 for none.
    int GetItemOutput(const QString& name) const;
    void SetItemOutput(const QString& name, int output);

    bool GetUsePartNameAlias() const { return m_usePartNameAlias; }
    void SetUsePartNameAlias(bool use) { m_usePartNameAlias = use; }

    // 1 means automatic; below 1 a fixed 1; above it that fixed height.
    void SetTextHeight(double x);
    double GetTextHeight() const;
    bool IsTextHeightAutomatic() const { return m_textHeight > 0.0; }
    // 1 when automatic, else the fixed height.
    double GetTextHeightForDialog() const;

    // Reads the section; missing or damaged values keep their defaults.
    void Load();
    // The six items and the alias flag; the text height is written only when
    // the user sets it (SaveTextHeight).
    bool Save() const;
    bool SaveTextHeight(double dialogValue) const;

private:
    std::vector<CDxfItem> m_items;
    bool m_usePartNameAlias = false;
    double m_textHeight = 1.0;
};

// "a b" or "a,b": the leading number of the text before the first blank into
// `first` and of the rest into `second`. A text without a blank changes
// neither. Returns whether both were set.
bool ParseIntPair(const QString& text, int& first, int& second);

// The fixed layer table of the DXF drawings: index, name, colour index.
int GetDxfLayerTableCount();
// Empty for a row outside the table.
QString GetDxfLayerEntryName(int row);
int GetDxfLayerEntryColour(int row);
// One record per row of the table, in order.
std::vector<CLayer> BuildDxfLayers();
