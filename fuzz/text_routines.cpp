// Feeds arbitrary texts, separators and numbers to the shared text routines.
#include "foundation/util/TextRoutines.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Eight bytes for the double, one each for width, decimals and separator length, and at least
    // one byte of text.
    if (size < 12)
        return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    // The signed cast gives -128 to 127, so negative widths and positions are tried too.
    const int width = static_cast<std::int8_t>(data[8]);
    const int decimals = static_cast<std::int8_t>(data[9]);
    const std::size_t sepLength = data[10] % 4;
    data += 11;
    size -= 11;
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString separator = all.left(static_cast<qsizetype>(sepLength));
    const QString text = all.mid(static_cast<qsizetype>(sepLength));

    QStringList parts;
    SplitString(text, parts, separator, true);
    // The untrimmed split comes last because the two functions checked below split untrimmed. A
    // blank text leaves the list empty after both calls.
    const int count = SplitString(text, parts, separator, false);
    // Counting and the leading parts must agree with the whole split.
    if (CountSplitParts(text, separator) != count)
        __builtin_trap();
    // Kept within 0 to 15: for a negative length mid() would return the whole list, while
    // SplitLeadingParts returns none.
    const int leading = decimals & 0x0F;
    if (SplitLeadingParts(text, separator, leading) != parts.mid(0, leading))
        __builtin_trap();
    // The results from here on are not compared; the calls only have to return.
    const QString joined = JoinStrings(parts, separator);
    QString collapsed = text;
    CollapseWhitespace(collapsed);
    KeepDigitsAndPoint(text);
    KeepLetters(text);
    ExtractCharRange(text, width, decimals);
    IsNameInArray(text, parts, true, width);
    FindStringInArray(joined, parts);
    FormatFixed(x, width, decimals);
    FormatInt(static_cast<long long>(width) * decimals, width);
    return 0;
}
