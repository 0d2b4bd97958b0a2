// Feeds arbitrary texts to the date reader of the stock inventory table and
// arbitrary floats to its number text, and checks that what the table shows
// reads back as what it was made from: a valid date to the second, a float
// exactly.
#include "foundation/units/DecimalText.h"
#include "inventory/dialogs/FloatText.h"
#include "inventory/dialogs/StockDateText.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

void CheckDate(const QString& text) {
    const COleDate date = ParseStockDate(text);
    Check(date.IsValid() || date.GetStatus() == COleDate::EStatus::Invalid);
    if (!date.IsValid() || !date.ToDateTime().isValid())
        return;
    const COleDate again = ParseStockDate(StockDateText(date));
    Check(again.IsValid());
    Check(std::fabs(again.GetDays() - date.GetDays()) < 1e-9);
}

void CheckFloat(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float))
        return;
    float value = 0.0f;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return;
    Check(static_cast<float>(ParseDouble(FloatText(value))) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckFloat(data, size);
    CheckDate(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
