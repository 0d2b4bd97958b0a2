/*
 * Fixes the byte layout of numbers, texts and counts by comparing the writer's output with literal
 * bytes and reading it back. Other tests hand the reader impossible or cut-off input, which must
 * put it into a failed state that lasts.
 */
#include "foundation/numeric/Archive.h"

#include <gtest/gtest.h>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

TEST(Archive, NumbersAreLittleEndian) {
    CArchiveWriter w;
    w.WriteWord(0x00DD);
    w.WriteDword(0x01020304);
    w.WriteInt32(-2);
    w.WriteDouble(10.0);
    EXPECT_EQ(w.Bytes(), (Bytes{0xDD, 0x00, 0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0,
                                0x24, 0x40}));
    CArchiveReader r(w.Bytes());
    EXPECT_EQ(r.ReadWord(), 0xDD);
    EXPECT_EQ(r.ReadDword(), 0x01020304u);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadDouble(), 10.0);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Failed());
}

TEST(Archive, TextLengthForms) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // After the 16-bit marking FF FE FF, lengths up to 254 take one byte. From 255 an FF announces
    // a word, so 300 (0x012C) becomes FF 2C 01; from 0xFFFE a further FF FF announces four bytes.
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {5, {0xFF, 0xFE, 0xFF, 0x05}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
        {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        const std::u16string text(c.length, u'x');
        CArchiveWriter w;
        w.WriteText(text);
        const Bytes& b = w.Bytes();
        ASSERT_EQ(b.size(), c.prefix.size() + 2 * c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), b.begin())) << c.length;
        CArchiveReader r(b);
        EXPECT_EQ(r.ReadText(), text);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Archive, EightBitTextsReadAsWindows1252) {
    const Bytes one = {0x03, 'A', 0x80, 0xE9};
    CArchiveReader r(one);
    EXPECT_EQ(r.ReadText(), u"A\u20AC\u00E9");
    // The word length form without the 16-bit marking.
    Bytes two = {0xFF, 0x00, 0x01};
    // The FF announces a word, 0x0100, so 256 one-byte characters must follow.
    two.insert(two.end(), 256, 'z');
    CArchiveReader r2(two);
    EXPECT_EQ(r2.ReadText(), std::u16string(256, u'z'));
    EXPECT_FALSE(r2.Failed());
}

TEST(Archive, CountForms) {
    CArchiveWriter w;
    w.WriteCount(2);
    // 0xFFFF marks the long form, so this count itself needs the marker and four bytes.
    w.WriteCount(0xFFFF);
    EXPECT_EQ(w.Bytes(), (Bytes{0x02, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    CArchiveReader r(w.Bytes());
    EXPECT_EQ(r.ReadCount(0), 2u);
    // With 0 as the argument, the count is accepted although no bytes follow it.
    EXPECT_EQ(r.ReadCount(0), 0xFFFFu);
}

TEST(Archive, ImpossibleLengthsAndCountsFailWithoutAllocating) {
    // Claims 0x7FFFFFFF characters with two bytes left.
    const Bytes hugeText = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0};
    CArchiveReader r(hugeText);
    EXPECT_TRUE(r.ReadText().empty());
    EXPECT_TRUE(r.Failed());

    const Bytes hugeCount = {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10, 1, 2, 3};
    CArchiveReader r2(hugeCount);
    EXPECT_EQ(r2.ReadCount(2), 0u);
    EXPECT_TRUE(r2.Failed());
    EXPECT_EQ(r2.ReadWord(), 0); // stays failed
}

TEST(Archive, TruncationAtEveryOffsetFails) {
    CArchiveWriter w;
    w.WriteText(u"steel");
    w.WriteDouble(10.0);
    const Bytes& full = w.Bytes();
    // The text takes 14 of the 22 bytes, so shorter cuts hit the text and longer ones the double.
    for (std::size_t n = 0; n < full.size(); ++n) {
        CArchiveReader r(full.data(), n);
        r.ReadText();
        r.ReadDouble();
        EXPECT_TRUE(r.Failed()) << n;
    }
}
