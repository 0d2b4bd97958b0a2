#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A default-value expression of the CSV import: literal text with "$n" (field n
// of the line, from 1), "$N" (the row number) and the functions $SA(x),
// $SN(x), $SC(x,a,b) and $SS(x,sep,n), nested freely. The expression is parsed
// once; the line's values are then substituted as literals, so no value can
// change the expression or keep it from ending.
class CCsvExpression {
public:
    CCsvExpression();
    ~CCsvExpression();
    CCsvExpression(CCsvExpression&&) noexcept;
    CCsvExpression& operator=(CCsvExpression&&) noexcept;

    // False with a message for an unknown function or unbalanced brackets. A
    // text without "$" is a plain value and always parses.
    bool Parse(const QString& text, QString& error);
    QString Evaluate(const QStringList& fields, int rowNumber) const;
    // The highest field number referred to, 0 when none.
    int HighestField() const;

    struct Node;

private:
    std::vector<std::unique_ptr<Node>> m_nodes;
};
