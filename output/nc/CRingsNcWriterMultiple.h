#pragma once

#include "foundation/util/CCheckedFile.h"
#include "output/nc/CNcContour.h"
#include "output/nc/NcCutTypes.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <vector>

// Base of the NC program writers: one program file for one plate. The program
// text is gathered in memory and goes to disk through the checked writer, so a failed
// write never leaves a half program behind where the machine would pick it up.
class CRingsNcWriterMultiple {
public:
    // The plate's parts and the job's part entries are copied, so the writer
    // never outlives what it reads.
    CRingsNcWriterMultiple(std::vector<CNcPlacedPart> placed, std::vector<CNcPartEntry> entries,
                           QString fileName);
    virtual ~CRingsNcWriterMultiple();
    CRingsNcWriterMultiple(const CRingsNcWriterMultiple&) = delete;
    CRingsNcWriterMultiple& operator=(const CRingsNcWriterMultiple&) = delete;

    // Creates the file and collects the plate's contours in cutting order.
    // Returns the number of contours, 0 when the file cannot be created.
    int Open();
    bool IsOpen() const { return m_file != nullptr; }

    // Header, every contour of non-zero length numbered from 1, footer; then
    // the file is committed. 1 when the program is on disk, else 0.
    virtual int Write();

    const QString& GetFileName() const { return m_fileName; }
    // Why the file could not be created or written; Ok() otherwise.
    const CWriteResult& GetWriteResult() const { return m_result; }
    const std::vector<CNcContour>& GetContours() const { return m_contours; }

protected:
    virtual int WriteHeader() { return 0; }
    virtual void WriteContour(const CNcContour& contour, int number, bool clockwise);
    virtual void WriteFooter() {}

    // One program line followed by CR LF, and the program's last line without.
    void WriteLine(const std::string& line);
    void WriteLastLine(const std::string& line);

private:
    std::vector<CNcPlacedPart> m_placed;
    std::vector<CNcPartEntry> m_entries;
    QString m_fileName;
    std::unique_ptr<CCheckedFile> m_file;
    CWriteResult m_result;
    QByteArray m_text;
    std::vector<CNcContour> m_contours;
};
