#pragma once

#include <dxflib/dl_writer_ascii.h>
#include <string>

// The DXF kit's ASCII writer turned to memory: every group goes into a text
// buffer, so the file itself can be written whole through a save file. Reals
// carry six decimals with a "." whatever the process locale; a value that is
// not finite is noted (and written as 0) so the caller can refuse the file.
class CDxfBufferWriter : public DL_WriterA {
public:
    explicit CDxfBufferWriter(DL_Codes::version dxfVersion);

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

    const std::string& GetText() const { return m_text; }
    void Append(const std::string& text) const { m_text += text; }
    bool HasNonFiniteValue() const { return m_nonFinite; }

private:
    void GroupCode(int gc) const;

    mutable std::string m_text;
    mutable bool m_nonFinite = false;
};
