/*
 * Runs a Python script on a DXF file and parses the JSON it prints to standard output.
 */
#include "DxfReadBack.h"

#include <QJsonDocument>
#include <QProcess>

bool HaveDxfReader() {
    return !QString::fromUtf8(ANULEX_EZDXF_PYTHON).isEmpty();
}

QJsonObject ReadBackDxf(const QString& path, QString* error) {
    QProcess reader;
    reader.start(QString::fromUtf8(ANULEX_EZDXF_PYTHON),
                 {QStringLiteral(ANULEX_TEST_DATA "/read_dxf.py"), path});
    // A failed start, 60 seconds without an end, a crash and a nonzero exit code all count as
    // failures.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}
