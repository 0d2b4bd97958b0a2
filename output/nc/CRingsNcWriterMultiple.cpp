/*
 * Builds one cutting program as text in memory and hands it to a checked file in a single write.
 * Open must succeed before Write: it creates the file and collects the contours, and Write then
 * calls the header, contour and footer hooks, through which a derived class appends its lines to
 * the shared text.
 */
#include "output/nc/CRingsNcWriterMultiple.h"

#include "foundation/numeric/Tolerance.h"
#include "foundation/util/CCheckedFile.h"
#include "output/nc/CutSequence.h"

#include <utility>

CRingsNcWriterMultiple::CRingsNcWriterMultiple(std::vector<CNcPlacedPart> placed,
                                               std::vector<CNcPartEntry> entries, QString fileName)
    : m_placed(std::move(placed)), m_entries(std::move(entries)), m_fileName(std::move(fileName)) {}

CRingsNcWriterMultiple::~CRingsNcWriterMultiple() = default;

int CRingsNcWriterMultiple::Open() {
    auto file = std::make_unique<CCheckedFile>(m_fileName);
    const bool opened = file->Open();
    m_result = file->Result();
    if (!opened)
        return 0;
    // Only an opened file is kept, so IsOpen can tell a failed creation from a plate without
    // contours, where Open also returns 0.
    m_file = std::move(file);
    m_text.clear();
    m_contours.clear();
    return GetCutGeometry(m_placed, m_entries, m_contours);
}

int CRingsNcWriterMultiple::Write() {
    if (!m_file)
        return 0;
    WriteHeader();
    int number = 0;
    for (const CNcContour& contour : m_contours) {
        if (IsZero(contour.GetLength()))
            continue;
        // Counted after the skip, so the numbers have no gaps: a disc's hole of radius 0 is passed
        // over and its outline gets number 1.
        ++number;
        WriteContour(contour, number, contour.IsClockwise());
    }
    WriteFooter();
    const bool written = m_file->Write(m_text) && m_file->Commit();
    m_result = m_file->Result();
    // With the file released, another Write returns 0 until Open has succeeded again.
    m_file.reset();
    return written ? 1 : 0;
}

void CRingsNcWriterMultiple::WriteContour(const CNcContour&, int, bool) {}

void CRingsNcWriterMultiple::WriteLine(const std::string& line) {
    WriteLastLine(line);
    m_text.append("\r\n");
}

void CRingsNcWriterMultiple::WriteLastLine(const std::string& line) {
    m_text.append(line.data(), static_cast<qsizetype>(line.size()));
}
