/*
 * Writes one program file per accepted layout, sorting the file names into written and failed. A
 * failure does not stop the run; NcFailureMessage later turns the failed names into text.
 */
#include "output/nc/NcPrograms.h"

#include "output/nc/CRingsNcBrenlowPGM.h"
#include "output/nc/JobOutputNames.h"

#include <QDir>

namespace {

bool WriteOneProgram(const CNcLayout& layout, const std::vector<CNcPartEntry>& entries,
                     const QString& fileName) {
    CRingsNcBrenlowPGM writer(layout.parts, entries, fileName);
    writer.Open();
    // Write runs only on an open file, and any result other than 1 counts as a failure.
    return writer.IsOpen() && writer.Write() == 1;
}

} // namespace

CNcProgramsOutcome WriteNcPrograms(const std::vector<CNcLayout>& layouts,
                                   const std::vector<CNcPartEntry>& entries, const QString& jobPath) {
    CNcProgramsOutcome outcome;
    const QString base = JobOutputBase(jobPath);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (!layouts[i].accepted)
            continue;
        // The number is the layout's position plus one: with the second of three layouts rejected,
        // the files end in _1 and _3.
        const QString fileName = NcProgramFileName(base, static_cast<int>(i) + 1);
        if (WriteOneProgram(layouts[i], entries, fileName))
            outcome.written.append(fileName);
        else
            outcome.failed.append(fileName);
    }
    return outcome;
}

QString NcFailureMessage(const CNcProgramsOutcome& outcome) {
    QStringList lines;
    for (const QString& name : outcome.failed)
        lines.append(QStringLiteral("Unable to create NC File ") + QDir::toNativeSeparators(name));
    return lines.join(QLatin1Char('\n'));
}
