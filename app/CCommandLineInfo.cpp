/*
 * Sorts the start arguments into files and splash switches, keeping the files in their given
 * order.
 */
#include "app/CCommandLineInfo.h"

namespace {
bool IsSplashOffName(const QString& name) {
    return name.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0;
}

QString WithoutDashes(const QString& argument) {
    qsizetype start = 0;
    // Strips two dashes at most, so "---Embedding" leaves "-Embedding" and matches nothing.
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
        if (argument.startsWith(u'-')) {
            if (IsSplashOffName(WithoutDashes(argument)))
                info.showSplash = false;
            continue;
        }
        // "/Automation" is a switch, while "/jobs/a" fails the name test and is kept as a file.
        if (argument.startsWith(u'/') && IsSplashOffName(argument.mid(1))) {
            info.showSplash = false;
            continue;
        }
        info.files.append(argument);
    }
    return info;
}
