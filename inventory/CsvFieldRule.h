#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// What one target field of a CSV import must hold. The import checks every
// value by its field's rule where the text becomes a row, so a value that is
// no number never reaches a caller as 0 or as the number its first digits make.
enum class CsvFieldKind {
    Text,     // any text; control characters other than tab are removed
    Number,   // a decimal number in the program's form ("." as the point)
    Length,   // a length in the user's length unit
    Quantity, // a whole number from 0 to the rule's maximum
};

struct CCsvFieldRule {
    CsvFieldKind kind = CsvFieldKind::Text;
    std::int64_t maxQuantity = INT32_MAX;
    // The smallest number or length (in millimetres) taken, as the table the
    // values go into refuses smaller ones when they are typed.
    std::optional<double> minimum;
    // The largest number taken; a length is always held to the largest a
    // job holds (kMaxJobLength) instead.
    std::optional<double> maximum;

    static CCsvFieldRule Text() { return {}; }
    static CCsvFieldRule Number() { return {CsvFieldKind::Number, INT32_MAX, std::nullopt, std::nullopt}; }
    static CCsvFieldRule Length() { return {CsvFieldKind::Length, INT32_MAX, std::nullopt, std::nullopt}; }
    static CCsvFieldRule Quantity(std::int64_t max = INT32_MAX) {
        return {CsvFieldKind::Quantity, max, std::nullopt, std::nullopt};
    }
    CCsvFieldRule AtLeast(double smallest) const {
        CCsvFieldRule rule = *this;
        rule.minimum = smallest;
        return rule;
    }
    CCsvFieldRule AtMost(double largest) const {
        CCsvFieldRule rule = *this;
        rule.maximum = largest;
        return rule;
    }
};

// Checks a cleaned value (quotes already taken off) by the rule. An empty
// value passes and stays empty (what a blank cell holds). A text loses
// its control characters; a number keeps its trimmed text; a quantity becomes
// its plain decimal text ("1e2" and "100.0" are "100"). False when the value
// does not read as the rule asks; `problem` then says why, naming the field
// and showing the value with its control characters made visible. A number or
// length below the rule's minimum or above its maximum, and a length beyond
// the largest a job holds, are refused the same way.
bool CheckCsvValue(const CCsvFieldRule& rule, const QString& fieldName, QString& value, QString& problem);

// The text with NUL and every other control character removed, tab kept.
QString RemoveControlCharacters(const QString& text);
// The text with each control character written as "<0xNN>", for messages.
QString ShowControlCharacters(const QString& text);
