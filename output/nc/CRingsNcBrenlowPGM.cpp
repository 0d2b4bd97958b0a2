#include "output/nc/CRingsNcBrenlowPGM.h"

#include "foundation/numeric/NumberText.h"

#include <string>

namespace {

// Lead offsets in plate coordinates; they do not turn with the start point.
struct CLeadOffsets {
    double inX, inY, outX, outY;
};
// These fit the entry angles set in CutSequence.cpp, 90 degrees for outer contours and 0 for
// holes. An outer circle of radius 25 around (100, 100) is entered at (100, 125), so its lead-in
// starts at (95.042, 125.647), outside the circle.
constexpr CLeadOffsets kOuterLeads{-4.958, 0.647, 0.13, 1.996};
constexpr CLeadOffsets kHoleLeads{-3.73, -3.329, -1.825, 0.817};

const char* const kHeaderLines[] = {
    "%",
    "SHP(0,0,0,%R31,%R32,%R33)",
    "G64",
    "D1",
    "IF(%R18==0) THEN",
    "G292",
    "IF((!%cn[WHO()].rc[0].21)&&(!%C33.17))%R18=1",
    "SYN",
    "ENDIF",
    "N0 IF((!%cn[WHO()].rc[0].21)&&(!%C33.17)) JMPF(%R18)",
    "N1     ;[TR1]",
    // One machine line, split here only for width.
    ("G600 C12000.000 D40000.000 F2800.000 G0.000 H2200.000 I800.000 J1500.000 K900.000 L1320.000 M0.900 "
     "N50.000 O0.000 P1.500"),
    "G601 A130 B50 C2 D3 E20 F30 G40 H50 I80 J100",
};

std::string Num(double x) {
    return FormatFixedC(x, 0, 3);
}

std::string XY(double x, double y) {
    return "X" + Num(x) + " Y" + Num(y);
}

} // namespace

int CRingsNcBrenlowPGM::WriteHeader() {
    for (const char* line : kHeaderLines)
        WriteLine(line);
    return 0;
}

void CRingsNcBrenlowPGM::WriteContour(const CNcContour& contour, int number, bool clockwise) {
    WriteBody(contour, number, clockwise);
}

void CRingsNcBrenlowPGM::WriteContourHeader(int number) {
    // The first contour's label is the header's "N1" line.
    if (number > 1) {
        const std::string n = std::to_string(number);
        // Contour 2 gets "N2", a tab and ";[TR2]".
        WriteLine("N" + n + "\t;[TR" + n + "]");
    }
    WriteLine("G154");
    WriteLine("G90");
    WriteLine("VA10=(%DbTecno.VelTag)");
    WriteLine("FVA10");
}

void CRingsNcBrenlowPGM::WriteBody(const CNcContour& contour, int number, bool clockwise) {
    WriteContourHeader(number);
    const double px = contour.GetStartX();
    const double py = contour.GetStartY();
    const CLeadOffsets& leads = clockwise ? kOuterLeads : kHoleLeads;
    const char* arcCode = clockwise ? "G02" : "G03";
    // Left of the path is the scrap side of both cuts: the inside of a hole
    // cut counter-clockwise, the outside of an outer contour cut clockwise.
    // The pierce points and the nesting's spacing of two kerfs both expect
    // the tool there, so the part keeps its size.
    const char* compensation = "G41";

    WriteLine("G00 " + XY(px + leads.inX, py + leads.inY));
    WriteLine("M207 ; Start Cutting");
    WriteLine(std::string("G01 ") + compensation + " " + XY(px, py));
    WriteLine(std::string(arcCode) + " " + XY(px, py) + " I" + Num(contour.centreX) + " J" +
              Num(contour.centreY));
    WriteLine("G01 " + XY(px + leads.outX, py + leads.outY));
    WriteLine("G40");
    WriteLine("M208 ; Stop cutting");
    WriteLine("SYN");
    WriteLine("IF((!%cn[WHO()].rc[0].21)&&(!%C33.17))%R18=%R18+1");
}

void CRingsNcBrenlowPGM::WriteFooter() {
    WriteLine("SYN");
    WriteLine("IF((!%cn[WHO()].rc[0].21)&&(!%C33.17)) %R18=0");
    WriteLastLine("M30");
}
