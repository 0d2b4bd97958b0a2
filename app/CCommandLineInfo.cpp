/*
 * Sorts the start-up words into known switches, ignored switches and job files.
 */
#include "app/CCommandLineInfo.h"

namespace {
bool IsSplashOffName(const QString& name) {
    return name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0;
}

bool IsPrintName(const QString& name) {
    return name.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("print"), Qt::CaseInsensitive) == 0;
}

// Removes at most two dashes: "--print" becomes "print", but "---print" becomes "-print", which
// matches no switch and is ignored.
QString WithoutDashes(const QString& argument) {
    qsizetype start = 0;
    while (start < argument.size() && start < 2 && argument[start] == u'-')
        ++start;
    return argument.mid(start);
}
} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& arguments) {
    CCommandLineInfo info;
    for (const QString& argument : arguments) {
        if (argument.isEmpty())
            continue;
        const bool dashed = argument.startsWith(u'-');
        // For a word without a prefix this cuts off a real letter, so the name is used only after
        // the test for "-" or "/" below.
        const QString name = dashed ? WithoutDashes(argument) : argument.mid(1);
        if (dashed || argument.startsWith(u'/')) {
            if (IsSplashOffName(name)) {
                info.showSplash = false;
                continue;
            }
            if (IsPrintName(name)) {
                info.print = true;
                continue;
            }
        }
        if (dashed)
            continue;
        // Also reached by "/" words that are no switch: "/p" prints, "/jobs/a" is a file. A file
        // name beginning with a dash has to be given as "./-a".
        info.files.append(argument);
    }
    // Printing shows no window, so no splash window either.
    if (info.print)
        info.showSplash = false;
    return info;
}
