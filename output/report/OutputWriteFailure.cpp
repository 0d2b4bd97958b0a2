/*
 * Turns a failed CWriteResult into the user's message and shows it. Text and icon hang on the same
 * fault test, so the file-open wording and the question mark go together.
 */
#include "output/report/OutputWriteFailure.h"

#include "foundation/util/CCheckedFile.h"
#include "foundation/util/CUiServices.h"

#include <QDir>

namespace {

// Decides on the fault code alone; the reason text is shown but not inspected.
bool FileRefused(const CWriteResult& result) {
    return result.fault == EWriteFault::ReadOnlyFile;
}

} // namespace

QString OutputWriteFailureText(const QString& path, const CWriteResult& result) {
    const QString file = QDir::toNativeSeparators(path);
    if (FileRefused(result))
        return QString::fromLatin1(kOutputFileOpenText) + QLatin1Char('\n') + file + QLatin1Char('\n') +
               result.reason;
    return file + QStringLiteral("\nThis file could not be written. ") + result.reason +
           QStringLiteral("\nAn earlier file of this name is unchanged.");
}

void ShowOutputWriteFailure(const QString& path, const CWriteResult& result) {
    ShowMessageBox(OutputWriteFailureText(path, result), MsgButtons::Ok,
                   FileRefused(result) ? MsgIcon::Question : MsgIcon::Warning);
}
