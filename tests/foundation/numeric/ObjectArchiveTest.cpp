/*
 * Checks the tags that stand before each object in an archive, by comparing the written bytes and
 * by reading them back. Writer and reader each number classes and objects from one running count,
 * so both must see the same sequence for a class index to mean the same thing. Tags that do not
 * introduce an object of the expected class must be refused.
 */
#include "foundation/numeric/ObjectArchive.h"

#include <gtest/gtest.h>

namespace {

// Gives a braced byte list a vector type, since EXPECT_EQ cannot take a bare one.
std::vector<std::uint8_t> Tag(std::initializer_list<std::uint8_t> bytes) {
    return bytes;
}

} // namespace

TEST(ObjectArchive, ClassRecordThenShortTags) {
    CArchiveWriter out;
    CObjectArchiveWriter ar(out);
    ar.BeginObject("CA");
    ar.BeginObject("CA");
    ar.BeginObject("CB");
    ar.BeginObject("CA");
    ar.BeginObject("CB");
    // A new class writes 0xFFFF, schema 1, the name's length and the name; later objects write
    // 0x8000 plus the class index. CA is 1 and its objects 2 and 3, so CB is 4 and its second
    // object's tag is 0x8004.
    const std::vector<std::uint8_t> expected = {0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00, 'C',  'A',
                                                0x01, 0x80, 0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00,
                                                'C',  'B',  0x01, 0x80, 0x04, 0x80};
    EXPECT_EQ(out.Bytes(), expected);

    CArchiveReader in(out.Bytes());
    CObjectArchiveReader reader(in);
    for (const char* name : {"CA", "CA", "CB", "CA", "CB"})
        EXPECT_TRUE(reader.BeginObject(name)) << name;
    EXPECT_TRUE(in.AtEnd());
}

TEST(ObjectArchive, BigClassTagOnceTheIndexReaches7FFF) {
    CArchiveWriter out;
    CObjectArchiveWriter ar(out);
    // "CA" takes 1 and its objects 2 to 0x7FFE; "CB" then takes 0x7FFF.
    for (int i = 0; i < 0x7FFD; ++i)
        ar.BeginObject("CA");
    ar.BeginObject("CB");
    const std::size_t mark = out.Bytes().size();
    ar.BeginObject("CB");
    const std::vector<std::uint8_t> tail(out.Bytes().begin() + static_cast<std::ptrdiff_t>(mark),
                                         out.Bytes().end());
    // The word 0x7FFF announces a 32-bit tag, here the class index 0x7FFF with the top bit set.
    EXPECT_EQ(tail, Tag({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}));

    CArchiveReader in(out.Bytes());
    CObjectArchiveReader reader(in);
    for (int i = 0; i < 0x7FFD; ++i)
        ASSERT_TRUE(reader.BeginObject("CA"));
    EXPECT_TRUE(reader.BeginObject("CB"));
    EXPECT_TRUE(reader.BeginObject("CB"));
}

TEST(ObjectArchive, RefusedTags) {
    // This record uses index 1 for the class and 2 for its object, so 3 is the first index not
    // given out.
    const std::vector<std::uint8_t> first = {0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00, 'C', 'A'};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> second;
    };
    const Case cases[] = {
        {"null", {0x00, 0x00}},
        {"object reference", {0x02, 0x00}},
        {"class index names an object", {0x02, 0x80}},
        {"class index never given out", {0x03, 0x80}},
        {"class index zero", {0x00, 0x80}},
        {"big object reference", {0xFF, 0x7F, 0x02, 0x00, 0x00, 0x00}},
        {"big class index never given out", {0xFF, 0x7F, 0x09, 0x00, 0x00, 0x80}},
        {"other class", {0xFF, 0xFF, 0x01, 0x00, 0x02, 0x00, 'C', 'B'}},
        {"schema 2", {0xFF, 0xFF, 0x02, 0x00, 0x02, 0x00, 'C', 'A'}},
        {"class name of 64", {0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}},
        {"short tag", {0x01}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = first;
        bytes.insert(bytes.end(), c.second.begin(), c.second.end());
        CArchiveReader in(bytes);
        CObjectArchiveReader reader(in);
        ASSERT_TRUE(reader.BeginObject("CA"));
        EXPECT_FALSE(reader.BeginObject("CA")) << c.what;
        // A refusal also leaves the underlying archive failed, so later reads can tell.
        EXPECT_TRUE(in.Failed()) << c.what;
    }
}

TEST(ObjectArchive, ClassIndexOfAnotherClassIsRefused) {
    CArchiveWriter out;
    CObjectArchiveWriter ar(out);
    ar.BeginObject("CA");
    ar.BeginObject("CB");
    ar.BeginObject("CA");
    CArchiveReader in(out.Bytes());
    CObjectArchiveReader reader(in);
    ASSERT_TRUE(reader.BeginObject("CA"));
    ASSERT_TRUE(reader.BeginObject("CB"));
    // Index 1 is valid but names CA, while the caller asks for CB.
    EXPECT_FALSE(reader.BeginObject("CB"));
}

TEST(ObjectArchive, ArrayCountBeyondTheBytesLeftMakesNothing) {
    CArchiveWriter out;
    // The count promises 1000 items but one word follows; the call must fail before it creates an
    // item or runs the body callback.
    out.WriteCount(1000);
    out.WriteWord(0);
    CArchiveReader in(out.Bytes());
    CObjectArchiveReader reader(in);
    std::vector<std::unique_ptr<int>> items;
    int bodies = 0;
    EXPECT_FALSE(ReadObjectArray(reader, "CA", 4, items, [&](int&) { ++bodies; }));
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(bodies, 0);
}
