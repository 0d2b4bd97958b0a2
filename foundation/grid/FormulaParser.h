#pragma once

#include <QString>
#include <memory>

// Arithmetic over named variables for the grid's "Evaluate Expression...":
// one parser per evaluated cell. The variables live in one process-wide table
// of 1024 entries that every new parser empties, so the table only ever holds
// the variables of the evaluation under way; the parser reads each
// variable's value straight from its entry. A name the caller never set
// (a column the text names that does not exist) is made on first use with
// the value 0.

inline constexpr int kFormulaVariableCount = 1024;

struct CFormulaVariable {
    QString name; // empty: the entry is free
    double value = 0.0;
};

class CFormulaParser {
public:
    ~CFormulaParser();
    CFormulaParser(const CFormulaParser&) = delete;
    CFormulaParser& operator=(const CFormulaParser&) = delete;

    struct Impl;

private:
    CFormulaParser();
    std::unique_ptr<Impl> m_impl;

    friend std::unique_ptr<CFormulaParser> CreateFormulaParser();
    friend int SetFormulaVariable(CFormulaParser& parser, const QString& name, double value);
    friend bool EvaluateFormula(CFormulaParser& parser, const QString& text, double& result, QString* error);
};

// A fresh parser; empties the names of all table entries.
std::unique_ptr<CFormulaParser> CreateFormulaParser();
// 0 when an entry already had the name (its value is replaced); 1 when the
// name took the first free entry and was defined to the parser; -1 when the
// table is full or the name is no valid variable name.
int SetFormulaVariable(CFormulaParser& parser, const QString& name, double value);
// Compiles and evaluates the text ("." decimal point, "," between function
// arguments). False, with the parser's reason in `error`, when the text is no
// valid expression or its value is not a finite number.
bool EvaluateFormula(CFormulaParser& parser, const QString& text, double& result, QString* error = nullptr);

// The table entry at `index` (0..1023) and the number of entries in use.
const CFormulaVariable& FormulaVariable(int index);
int CountFormulaVariables();
