#pragma once

#include "foundation/numeric/Archive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The object records of the archive: every element of an array of stored
// objects is preceded by a tag that names its class. The first object of a
// class carries the class record (0xFFFF, schema, name); later ones refer to
// the class by its index (0x8000 | index, or 0x7FFF and the dword
// 0x80000000 | index once the index reaches 0x7FFF). Class records and
// objects share one index counter per file, starting at 1.

// Every class that the program stores has this schema number.
inline constexpr std::uint16_t kArchiveSchema = 1;
// Class names are stored in 8-bit characters and are shorter than this.
inline constexpr std::size_t kMaxArchiveClassName = 64;

class CObjectArchiveWriter {
public:
    explicit CObjectArchiveWriter(CArchiveWriter& out) : m_out(out) {}

    // Writes the tag of a new object of the class (its class record the first
    // time the class occurs) and gives the object the next index. The body
    // follows on Out().
    void BeginObject(std::string_view className, std::uint16_t schema = kArchiveSchema);

    CArchiveWriter& Out() { return m_out; }

private:
    struct ClassEntry {
        std::string name;
        std::uint32_t index;
    };

    CArchiveWriter& m_out;
    std::vector<ClassEntry> m_classes;
    std::uint32_t m_nextIndex = 1;
};

// Reads object tags for arrays that hold objects of one class each. Only new
// objects of the expected class are accepted: a null element, a reference to
// an object read before, a class index that was never given out or that names
// an object, a schema other than the expected one, a class name of 64
// characters or more and a record of another class all fail the reader.
class CObjectArchiveReader {
public:
    explicit CObjectArchiveReader(CArchiveReader& in) : m_in(in) {}

    // True when the next tag starts a new object of the class; the body then
    // follows on In(). False (and the reader failed) otherwise.
    bool BeginObject(std::string_view className, std::uint16_t schema = kArchiveSchema);

    CArchiveReader& In() { return m_in; }

private:
    bool ReadClassRecord(std::string_view className, std::uint16_t schema);
    bool CheckClassIndex(std::uint32_t index, std::string_view className);
    bool Refuse();

    CArchiveReader& m_in;
    // Names of the classes read so far; m_entries holds, for every index
    // given out (from 1), the class it names or kObjectEntry for an object.
    std::vector<std::string> m_classNames;
    std::vector<std::int32_t> m_entries;
    static constexpr std::int32_t kObjectEntry = -1;
};

// Arrays of owned objects of one class: the count, then one object record per
// element. `minBodyBytes` is the smallest body the class can have, so that a
// count the rest of the buffer cannot hold is refused before anything is made.
template <class T, class WriteBody>
void WriteObjectArray(CObjectArchiveWriter& ar, std::string_view className,
                      const std::vector<std::unique_ptr<T>>& items, WriteBody writeBody) {
    ar.Out().WriteCount(static_cast<std::uint32_t>(items.size()));
    for (const auto& item : items) {
        ar.BeginObject(className);
        writeBody(*item);
    }
}

// Appends the elements read to `items`; false (with the reader failed) at the
// first fault, after which `items` is to be thrown away by the caller.
template <class T, class ReadBody>
bool ReadObjectArray(CObjectArchiveReader& ar, std::string_view className, std::size_t minBodyBytes,
                     std::vector<std::unique_ptr<T>>& items, ReadBody readBody) {
    const std::uint32_t n = ar.In().ReadCount(2 + minBodyBytes);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (!ar.BeginObject(className))
            return false;
        auto item = std::make_unique<T>();
        readBody(*item);
        if (ar.In().Failed())
            return false;
        items.push_back(std::move(item));
    }
    return !ar.In().Failed();
}
