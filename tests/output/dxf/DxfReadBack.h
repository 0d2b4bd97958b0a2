#pragma once

#include <QJsonObject>
#include <QString>

// The DXF file as ezdxf reads it (see data/read_dxf.py), or an empty object
// when it could not be read; `error` then says why.
QJsonObject ReadBackDxf(const QString& path, QString* error);
// Whether the reader is available; tests that need it skip otherwise.
bool HaveDxfReader();

#define SKIP_WITHOUT_DXF_READER()                                                                            \
    if (!HaveDxfReader())                                                                                    \
    GTEST_SKIP() << "python3 with ezdxf not found"
