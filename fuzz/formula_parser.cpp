// Feeds arbitrary expression texts, as typed into the expression dialog, to
// the formula parser with the variables an evaluation defines, and checks
// what must always hold: a failure says why, a success is a finite number,
// and the variable table never holds more than its 1024 entries.
#include "foundation/grid/FormulaParser.h"

#include <QString>
#include <cmath>
#include <cstdint>

namespace {
void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    auto parser = CreateFormulaParser();
    Check(CountFormulaVariables() == 0);
    for (int i = 0; i < 4; ++i)
        Check(SetFormulaVariable(*parser, QStringLiteral("V%1").arg(i), 1.5 * i) == 1);
    Check(SetFormulaVariable(*parser, QStringLiteral("VX"), 100.0) == 1);
    double result = 0.0;
    QString error;
    if (EvaluateFormula(*parser, text, result, &error))
        Check(std::isfinite(result));
    else
        Check(!error.isEmpty());
    Check(CountFormulaVariables() <= kFormulaVariableCount);
    return 0;
}
