/*
 * Writes one program file per accepted layout and gathers the names of written and failed files. A
 * failure does not stop the run; its reason is kept for the message built afterwards.
 */
#include "output/nc/NcPrograms.h"

#include "foundation/util/CCheckedFile.h"
#include "output/layout/JobOutputNames.h"
#include "output/nc/CRingsNcBrenlowPGM.h"

#include <QDir>

namespace {

// Empty when the program was written, else why not.
QString WriteOneProgram(const CNcLayout& layout, const std::vector<CNcPartEntry>& entries,
                        const QString& fileName) {
    CRingsNcBrenlowPGM writer(layout.parts, entries, fileName);
    writer.Open();
    // Open's count is not used as the test, because 0 can also mean a plate without contours;
    // IsOpen asks about the file alone.
    if (writer.IsOpen() && writer.Write() == 1)
        return QString();
    const QString reason = writer.GetWriteResult().reason;
    // An empty string means success to the caller, so a failure without a reason gets a general
    // text.
    return reason.isEmpty() ? WriteFaultText(EWriteFault::Failed) : reason;
}

} // namespace

CNcProgramsOutcome WriteNcPrograms(const std::vector<CNcLayout>& layouts,
                                   const std::vector<CNcPartEntry>& entries, const QString& jobPath) {
    CNcProgramsOutcome outcome;
    const QString base = JobOutputBase(jobPath);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        if (!layouts[i].accepted)
            continue;
        // The number follows the list position: with the second of three layouts rejected, the
        // programs are numbered 1 and 3.
        const QString fileName = NcProgramFileName(base, static_cast<int>(i) + 1);
        const QString reason = WriteOneProgram(layouts[i], entries, fileName);
        if (reason.isEmpty()) {
            outcome.written.append(fileName);
        } else {
            // Both lists grow together, since NcFailureMessage pairs them by index.
            outcome.failed.append(fileName);
            outcome.reasons.append(reason);
        }
    }
    return outcome;
}

QString NcFailureMessage(const CNcProgramsOutcome& outcome) {
    QStringList lines;
    for (qsizetype i = 0; i < outcome.failed.size(); ++i) {
        lines.append(QStringLiteral("Unable to create NC File ") +
                     QDir::toNativeSeparators(outcome.failed[i]));
        if (i < outcome.reasons.size())
            lines.append(outcome.reasons[i]);
    }
    return lines.join(QLatin1Char('\n'));
}
