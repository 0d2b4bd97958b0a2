// anulex_tutor_pictures FOLDER: writes the pictures of the help manual and the
// tutorial from the real job window (run by scripts/make-pictures).
#include "TutorPictures.h"
#include "support/ScopedTestProfile.h"

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 2) {
        std::fprintf(stderr, "usage: anulex_tutor_pictures FOLDER\n");
        return 2;
    }
    // The user's own column widths and units must not reach the pictures.
    ScopedTestProfile profile;
    // Dates and numbers drawn the same whatever the desktop's language.
    QLocale::setDefault(QLocale::c());
    const auto written = WriteTutorPictures(QString::fromLocal8Bit(argv[1]));
    for (const TutorPicture& picture : written)
        std::printf("%s\t%s\n", qPrintable(picture.fileName), qPrintable(picture.window));
    return written.empty() ? 1 : 0;
}
