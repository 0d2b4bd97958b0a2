/*
 * Evaluates text expressions with muParser, using variables kept in one fixed table shared by all
 * parsers in the program. muParser holds pointers to the table's values, so a changed value takes
 * effect at the next evaluation. Creating a parser empties the table, so variables have to be set
 * after that. Parser errors come back as return values.
 */
#include "foundation/grid/FormulaParser.h"

#include <array>
#include <cmath>
#include <muParser.h>

namespace {

std::array<CFormulaVariable, kFormulaVariableCount>& Table() {
    // The array never moves, which keeps the pointers given to muParser valid; a growing container
    // would break them.
    static std::array<CFormulaVariable, kFormulaVariableCount> table;
    return table;
}

void ClearFormulaVariables() {
    for (CFormulaVariable& v : Table()) {
        v.name.clear();
        v.value = 0.0;
    }
}

int FindFormulaVariable(const QString& name) {
    // An empty name marks a free entry. Names are compared exactly, including case.
    for (int i = 0; i < kFormulaVariableCount; ++i)
        if (!Table()[std::size_t(i)].name.isEmpty() && Table()[std::size_t(i)].name == name)
            return i;
    return -1;
}

int FirstFreeVariable() {
    for (int i = 0; i < kFormulaVariableCount; ++i)
        if (Table()[std::size_t(i)].name.isEmpty())
            return i;
    return -1;
}

// Names the expression uses that nobody set take a free entry with the value
// 0; a full table is reported as the parser's own error.
double* MakeUnknownVariable(const mu::char_type* name, void*) {
    const int free = FirstFreeVariable();
    if (free < 0)
        throw mu::ParserError("Too many variables in the expression.");
    CFormulaVariable& entry = Table()[std::size_t(free)];
    entry.name = QString::fromStdString(name);
    entry.value = 0.0;
    return &entry.value;
}

} // namespace

struct CFormulaParser::Impl {
    mu::Parser parser;
};

CFormulaParser::CFormulaParser() : m_impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
CFormulaParser::~CFormulaParser() = default;

std::unique_ptr<CFormulaParser> CreateFormulaParser() {
    std::unique_ptr<CFormulaParser> p(new CFormulaParser);
    p->m_impl->parser.SetVarFactory(&MakeUnknownVariable, nullptr);
    p->m_impl->parser.ClearVar();
    ClearFormulaVariables();
    return p;
}

// Returns 0 when a known variable got a new value, 1 when one was added, and -1 when the name is
// empty or rejected by muParser or the table is full.
int SetFormulaVariable(CFormulaParser& parser, const QString& name, double value) {
    const int found = FindFormulaVariable(name);
    if (found >= 0) {
        Table()[std::size_t(found)].value = value;
        return 0;
    }
    const int free = FirstFreeVariable();
    if (free < 0 || name.isEmpty())
        return -1;
    CFormulaVariable& entry = Table()[std::size_t(free)];
    try {
        parser.m_impl->parser.DefineVar(name.toStdString(), &entry.value);
    } catch (const mu::ParserError&) {
        return -1;
    }
    // Filled in only after DefineVar succeeded, so a rejected name leaves the entry free.
    entry.name = name;
    entry.value = value;
    return 1;
}

// On failure `result` keeps its old value; `error` may be null. Infinity and NaN count as
// failures.
bool EvaluateFormula(CFormulaParser& parser, const QString& text, double& result, QString* error) {
    try {
        parser.m_impl->parser.SetExpr(text.toStdString());
        const double value = parser.m_impl->parser.Eval();
        if (!std::isfinite(value)) {
            if (error)
                *error = QStringLiteral("The result is not a finite number.");
            return false;
        }
        result = value;
        return true;
    } catch (const mu::ParserError& e) {
        if (error)
            *error = QString::fromStdString(e.GetMsg());
        return false;
    }
}

const CFormulaVariable& FormulaVariable(int index) {
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned
    // number and is caught too.
    return Table().at(std::size_t(index));
}

int CountFormulaVariables() {
    int n = 0;
    for (const CFormulaVariable& v : Table())
        n += v.name.isEmpty() ? 0 : 1;
    return n;
}
