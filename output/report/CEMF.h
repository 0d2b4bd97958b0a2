#pragma once

#include "output/drawing/CDrawContext.h"

#include <QString>

// Holds what the report needs of an enhanced metafile on disk: that it is
// one, and its frame. The file is opened read-only and only while loading.
class CEMF {
public:
    CEMF() = default;

    // True when the file starts with a well-formed metafile header (record
    // type 1, the " EMF" signature, a header size within the file); otherwise
    // nothing is loaded.
    bool Load(const QString& path);
    const QString& Path() const { return m_path; }
    // Frame size in whole millimetres, each at least 1 (1 x 1 when nothing is loaded).
    void GetSizeMm(int& width, int& height) const;
    void ReleaseMetafile();

private:
    QString m_path;
    bool m_loaded = false;
    CDcRect m_frame; // 0.01 mm
};
