#include "output/dxf/CDxfBufferWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDecimals = 6;

} // namespace

// The base opens no file for an empty name; nothing here touches it.
CDxfBufferWriter::CDxfBufferWriter(DL_Codes::version dxfVersion) : DL_WriterA("", dxfVersion) {}

void CDxfBufferWriter::GroupCode(int gc) const {
    // Right-aligned in three columns, as DXF writers customarily do.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d\n", gc);
    m_text += buf;
}

void CDxfBufferWriter::dxfReal(int gc, double value) const {
    if (!std::isfinite(value)) {
        m_nonFinite = true;
        value = 0.0;
    }
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, kDecimals);
    std::string text(buf, res.ptr);
    // A value that rounds to zero is written without a sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    GroupCode(gc);
    m_text += text;
    m_text += '\n';
}

void CDxfBufferWriter::dxfInt(int gc, int value) const {
    GroupCode(gc);
    m_text += std::to_string(value);
    m_text += '\n';
}

void CDxfBufferWriter::dxfHex(int gc, int value) const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(value));
    GroupCode(gc);
    m_text += buf;
    m_text += '\n';
}

void CDxfBufferWriter::dxfString(int gc, const char* value) const {
    dxfString(gc, std::string(value ? value : ""));
}

void CDxfBufferWriter::dxfString(int gc, const std::string& value) const {
    GroupCode(gc);
    m_text += value;
    m_text += '\n';
}
