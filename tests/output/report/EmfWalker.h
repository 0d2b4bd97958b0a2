#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Reads an enhanced metafile back record by record, independently of the
// writer, and checks what every reader relies on: header fields, record sizes
// that add up, handles inside the table, an end-of-file record last, and
// bounds that contain every point drawn.
struct EmfRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct EmfRecord {
    std::uint32_t type = 0;
    QByteArray bytes; // the whole record
    std::uint32_t U32(int at) const;
    std::int32_t I32(int at) const { return static_cast<std::int32_t>(U32(at)); }
};

struct EmfFile {
    EmfRect bounds;
    EmfRect frame;
    std::uint32_t bytes = 0;
    std::uint32_t records = 0;
    std::uint32_t handles = 0;
    QString description;
    std::vector<EmfRecord> list;
    // Every problem found, empty for a sound file.
    std::vector<QString> problems;

    std::vector<const EmfRecord*> OfType(std::uint32_t type) const;
};

EmfFile WalkEmf(const QByteArray& data);
