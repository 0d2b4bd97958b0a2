/*
 * Writes and checks the tags that precede stored objects, with both sides numbering classes and
 * objects alike. The writer spends one index on a new class and one on each object; the reader
 * mirrors this by pushing one entry per index, so a class reference becomes a lookup in m_entries.
 * A refusal also fails the underlying archive reader, so the error stays visible to callers that
 * test it later.
 */
#include "foundation/numeric/ObjectArchive.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000;

} // namespace

void CObjectArchiveWriter::BeginObject(std::string_view className, std::uint16_t schema) {
    auto it = std::find_if(m_classes.begin(), m_classes.end(),
                           [&](const ClassEntry& e) { return e.name == className; });
    if (it == m_classes.end()) {
        m_out.WriteWord(kNewClassTag);
        m_out.WriteWord(schema);
        m_out.WriteWord(static_cast<std::uint16_t>(className.size()));
        m_out.WriteBytes(reinterpret_cast<const std::uint8_t*>(className.data()), className.size());
        // The class takes its index before its object does. The first A gives class 1 and object
        // 2, a second A writes 0x8001 and is object 3, and a first B is then class 4.
        m_classes.push_back({std::string(className), m_nextIndex++});
    } else if (it->index < kBigObjectTag) {
        // Index 0x7FFF is already too large for this form: with the class bit it would become
        // 0xFFFF, the new-class tag.
        m_out.WriteWord(static_cast<std::uint16_t>(kClassTag | it->index));
    } else {
        m_out.WriteWord(kBigObjectTag);
        m_out.WriteDword(kBigClassTag | it->index);
    }
    ++m_nextIndex;
}

bool CObjectArchiveReader::Refuse() {
    m_in.Fail();
    return false;
}

bool CObjectArchiveReader::BeginObject(std::string_view className, std::uint16_t schema) {
    const std::uint16_t tag = m_in.ReadWord();
    if (m_in.Failed())
        return false;
    if (tag == kNewClassTag) {
        if (!ReadClassRecord(className, schema))
            return false;
    } else if (tag == kNullTag) {
        return Refuse();
    } else {
        std::uint32_t full;
        if (tag == kBigObjectTag) {
            full = m_in.ReadDword();
            if (m_in.Failed())
                return false;
        } else {
            // Moves the class bit from bit 15 to bit 31 so that short and long tags share the
            // checks below: 0x8005 becomes 0x80000005.
            full = (static_cast<std::uint32_t>(tag & kClassTag) << 16) |
                   static_cast<std::uint32_t>(tag & ~kClassTag);
        }
        // Without the class bit the tag refers to an object read before;
        // every object of a job is stored once, so such a file is damaged.
        if ((full & kBigClassTag) == 0)
            return Refuse();
        if (!CheckClassIndex(full & ~kBigClassTag, className))
            return false;
    }
    // Comes after the class entry, if there is one, as in the writer; a missed push would shift
    // later class indices.
    m_entries.push_back(kObjectEntry);
    return true;
}

bool CObjectArchiveReader::ReadClassRecord(std::string_view className, std::uint16_t schema) {
    const std::uint16_t fileSchema = m_in.ReadWord();
    const std::uint16_t length = m_in.ReadWord();
    if (m_in.Failed() || fileSchema != schema || length >= kMaxArchiveClassName)
        return Refuse();
    std::string name(length, '\0');
    if (!m_in.ReadBytes(reinterpret_cast<std::uint8_t*>(name.data()), length))
        return false;
    if (name != className)
        return Refuse();
    auto it = std::find(m_classNames.begin(), m_classNames.end(), name);
    if (it == m_classNames.end()) {
        m_classNames.push_back(name);
        it = m_classNames.end() - 1;
    }
    // A repeated record of a known class takes a new index but shares the name slot.
    m_entries.push_back(static_cast<std::int32_t>(it - m_classNames.begin()));
    return true;
}

bool CObjectArchiveReader::CheckClassIndex(std::uint32_t index, std::string_view className) {
    if (index == 0 || index > m_entries.size())
        return Refuse();
    const std::int32_t entry = m_entries[index - 1];
    if (entry == kObjectEntry || m_classNames[static_cast<std::size_t>(entry)] != className)
        return Refuse();
    return true;
}
