#pragma once

#include "output/nc/CRingsNcWriterMultiple.h"

// The ".PGM" program of the plasma and laser cutting machines: every contour
// a full circle with a straight lead-in and lead-out.
class CRingsNcBrenlowPGM : public CRingsNcWriterMultiple {
public:
    using CRingsNcWriterMultiple::CRingsNcWriterMultiple;

protected:
    int WriteHeader() override;
    void WriteContour(const CNcContour& contour, int number, bool clockwise) override;
    void WriteFooter() override;

private:
    void WriteContourHeader(int number);
    void WriteBody(const CNcContour& contour, int number, bool clockwise);
};
