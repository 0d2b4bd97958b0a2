/*
 * Builds the paths of the output files; the result of JobOutputBase is the base the other two
 * extend.
 */
#include "output/layout/JobOutputNames.h"

#include <QFileInfo>

QString JobOutputBase(const QString& jobPath) {
    const QFileInfo info(jobPath);
    QString name = info.fileName();
    // "plates.v2.job" becomes "plates.v2", and a name without a dot stays whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return info.absolutePath() + QLatin1Char('/') + name;
}

QString NcProgramFileName(const QString& base, int layoutNumber) {
    return base + QLatin1Char('_') + QString::number(layoutNumber) + QStringLiteral(".PGM");
}

QString DxfFileName(const QString& base, int layoutNumber, int layoutCount) {
    return base + QLatin1Char('_') + QString::number(layoutNumber) + QLatin1Char('_') +
           QString::number(layoutCount) + QStringLiteral(".dxf");
}
