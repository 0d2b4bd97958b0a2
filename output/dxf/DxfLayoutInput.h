#pragma once

#include "output/layout/PlacedPartTree.h"

#include <QString>
#include <vector>

// What the DXF export reads of a job, copied out of the job model by the
// document: the part entries, the plates and the placed parts of each layout.
// Lengths in millimetres.

struct CDxfPartEntry {
    QString name;
    double outerDiameter = 0.0;
    double innerDiameter = 0.0;
    int quantity = 0;
    QString material;
    double thickness = 0.0;
    QString remarks;
};

// A placed part: the same tree the NC programs read.
using CDxfPlacedPart = CPlacedPart;

struct CDxfPlate {
    QString name;
    double length = 0.0;
    double width = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    double topMargin = 0.0;
    double bottomMargin = 0.0;

    double GetUsableLength() const { return length - leftMargin - rightMargin; }
    double GetUsableWidth() const { return width - topMargin - bottomMargin; }
    bool HasMargins() const;
};

struct CDxfLayout {
    bool accepted = true;
    CDxfPlate plate;
    int timesToCut = 1;
    // Parts area x 100 / usable area of one plate.
    double utilisation = 0.0;
    std::vector<CDxfPlacedPart> parts;
};

struct CDxfJob {
    // Full path of the job file; the DXF files go next to it.
    QString jobPath;
    std::vector<CDxfPartEntry> entries;
    std::vector<CDxfLayout> layouts;
    // Whether every plate carries its own material (the table shows it).
    bool materialPerStock = false;
    // Lengths in the file in inches instead of millimetres.
    bool inchUnit = false;
};

// Copies of entry `index` on one plate, parts in holes included.
int CountPartsByIndex(const std::vector<CDxfPlacedPart>& parts, int index);
