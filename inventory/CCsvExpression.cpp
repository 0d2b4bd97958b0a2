/*
 * Turns a CSV field expression into a tree of nodes and evaluates that tree for a row. Parse
 * builds the tree through the recursive Parser; Evaluate and HighestField only walk it, so one
 * parsed expression serves many rows. The value of a sequence is the joined text of its nodes, and
 * each call argument is a sequence of its own, which is how calls nest. "A-$1" becomes the literal
 * "A-" and field 1, and gives "A-xy" when the first field is "xy".
 */
#include "inventory/CCsvExpression.h"

#include "foundation/util/TextRoutines.h"

#include <algorithm>

namespace {

enum class Kind { Literal, Field, Row, Call };
// SA keeps letters, SN keeps digits and points, SC takes a range of characters and SS takes one
// part of a split text.
enum class Function { SA, SN, SC, SS };

// The leading integer of a text, as an argument reads it: blanks skipped, an
// optional sign, digits; 0 when there is none.
int LeadingInt(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    long long v = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        if (v < 1000000000LL)
            v = v * 10 + (text.at(i).unicode() - u'0');
    return static_cast<int>(negative ? -v : v);
}

} // namespace

// `kind` decides which members count: `text` for a literal, `field` (counted from 1) for a field,
// `function` and `args` for a call. A row node uses none of them.
struct CCsvExpression::Node {
    Kind kind = Kind::Literal;
    QString text;
    int field = 0;
    Function function = Function::SA;
    std::vector<std::vector<std::unique_ptr<Node>>> args;
};

namespace {

using Node = CCsvExpression::Node;
using Sequence = std::vector<std::unique_ptr<Node>>;

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    bool ParseAll(Sequence& out, QString& error) {
        if (!ParseSequence(out, false, error))
            return false;
        if (m_pos < m_text.size()) {
            error = QStringLiteral("unbalanced brackets");
            return false;
        }
        return true;
    }

private:
    // Gives a null character past the end, which is no digit, letter or bracket, so look-ahead
    // loops stop there without their own bounds check.
    QChar At(qsizetype i) const { return i < m_text.size() ? m_text.at(i) : QChar(); }

    void AppendLiteral(Sequence& out, QChar c) {
        // Neighbouring plain characters share one node; a fresh node is already a literal by
        // default.
        if (out.empty() || out.back()->kind != Kind::Literal)
            out.push_back(std::make_unique<Node>());
        out.back()->text.append(c);
    }

    // Reads up to the end of the text, or inside a call up to the "," or ")"
    // that ends the argument (left unread).
    bool ParseSequence(Sequence& out, bool inArgument, QString& error) {
        // Counts plain brackets opened in this sequence only, as ParseCall consumes those of a
        // call. In "$SA((a,b))" the comma is at depth 1, so the call gets the single argument
        // "(a,b)".
        int depth = 0;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == u'$') {
                if (!ParseDollar(out, error))
                    return false;
                continue;
            }
            if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                if (depth == 0) {
                    if (inArgument)
                        return true;
                    error = QStringLiteral("unbalanced brackets");
                    return false;
                }
                --depth;
            } else if (c == u',' && inArgument && depth == 0) {
                return true;
            }
            AppendLiteral(out, c);
            ++m_pos;
        }
        // Running out of text inside an argument means that the call's ")" never came.
        if (inArgument || depth != 0) {
            error = QStringLiteral("unbalanced brackets");
            return false;
        }
        return true;
    }

    bool ParseDollar(Sequence& out, QString& error) {
        const QChar next = At(m_pos + 1);
        // A field number cannot start with 0: "$12" is field 12, while "$0" stays plain text.
        if (next >= u'1' && next <= u'9') {
            qsizetype i = m_pos + 1;
            long long n = 0;
            while (At(i) >= u'0' && At(i) <= u'9') {
                // The cap keeps a long run of digits from overflowing and lets the number fit an
                // int.
                n = std::min(n * 10 + (At(i).unicode() - u'0'), 1000000000LL);
                ++i;
            }
            auto node = std::make_unique<Node>();
            node->kind = Kind::Field;
            node->field = static_cast<int>(n);
            out.push_back(std::move(node));
            m_pos = i;
            return true;
        }
        qsizetype i = m_pos + 1;
        while (At(i).isLetter())
            ++i;
        const QString name = m_text.mid(m_pos + 1, i - m_pos - 1);
        // Tested before the row number, so "$N(" is read as a call and refused as an unknown
        // function, while "$Nr" is the row number followed by "r".
        if (At(i) == u'(' && !name.isEmpty())
            return ParseCall(out, name, i, error);
        if (next == u'N') {
            auto node = std::make_unique<Node>();
            node->kind = Kind::Row;
            out.push_back(std::move(node));
            m_pos += 2;
            return true;
        }
        // A "$" that starts nothing known is kept as text, and reading goes on behind it.
        AppendLiteral(out, u'$');
        ++m_pos;
        return true;
    }

    bool ParseCall(Sequence& out, const QString& name, qsizetype open, QString& error) {
        static const struct {
            const char* name;
            Function function;
        } kFunctions[] = {
            {"SA", Function::SA}, {"SN", Function::SN}, {"SC", Function::SC}, {"SS", Function::SS}};
        auto node = std::make_unique<Node>();
        node->kind = Kind::Call;
        bool known = false;
        for (const auto& f : kFunctions)
            if (name == QLatin1String(f.name)) {
                node->function = f.function;
                known = true;
            }
        if (!known) {
            error = QStringLiteral("unknown function $%1").arg(name);
            return false;
        }
        // Bounds the recursion between ParseCall and ParseSequence, and with it the depth of the
        // tree that later walks descend. The counter is not restored on a failure, because a
        // failure ends the whole parse.
        if (m_callDepth >= kMaxCallDepth) {
            error = QStringLiteral("functions nested too deeply");
            return false;
        }
        ++m_callDepth;
        m_pos = open + 1;
        while (true) {
            Sequence arg;
            if (!ParseSequence(arg, true, error))
                return false;
            node->args.push_back(std::move(arg));
            // ParseSequence succeeds in an argument only when it stands on "," or ")", so this
            // read is in range. A comma starts the next argument; "$SA()" therefore has one empty
            // argument, not none.
            if (m_text.at(m_pos++) == u')')
                break;
        }
        --m_callDepth;
        out.push_back(std::move(node));
        return true;
    }

    static constexpr int kMaxCallDepth = 32;
    // A reference, so the text must outlive the parser.
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_callDepth = 0;
};

QString EvaluateSequence(const Sequence& seq, const QStringList& fields, int row);

// The number of arguments is checked here and not while parsing: a wrong count gives an empty
// text, not an error.
QString CallFunction(const Node& node, const QStringList& args) {
    switch (node.function) {
    case Function::SA:
        return args.size() == 1 ? KeepLetters(args[0]) : QString();
    case Function::SN:
        return args.size() == 1 ? KeepDigitsAndPoint(args[0]) : QString();
    case Function::SC:
        return args.size() == 3 ? ExtractCharRange(args[0], LeadingInt(args[1]), LeadingInt(args[2]))
                                : QString();
    case Function::SS: {
        if (args.size() != 3)
            return {};
        QStringList parts;
        SplitString(args[0], parts, args[1].trimmed());
        // Parts count from 1: "$SS(a;b;c,;,2)" gives "b". A blank text leaves `parts` empty, so
        // any number gives an empty result.
        const int n = LeadingInt(args[2]);
        return n >= 1 && n <= parts.size() ? parts[n - 1] : QString();
    }
    }
    return {};
}

QString EvaluateNode(const Node& node, const QStringList& fields, int row) {
    switch (node.kind) {
    case Kind::Literal:
        return node.text;
    case Kind::Field:
        // The parser lets no field below 1 through, so the index is not negative; a row with too
        // few fields gives an empty text.
        return node.field <= fields.size() ? fields[node.field - 1] : QString();
    case Kind::Row:
        return QString::number(row);
    case Kind::Call: {
        QStringList args;
        // Arguments are evaluated first, so inner calls are finished before the outer one sees
        // their text.
        for (const Sequence& arg : node.args)
            args.append(EvaluateSequence(arg, fields, row));
        return CallFunction(node, args);
    }
    }
    return {};
}

QString EvaluateSequence(const Sequence& seq, const QStringList& fields, int row) {
    QString out;
    for (const auto& node : seq)
        out += EvaluateNode(*node, fields, row);
    return out;
}

// Gives 0 when no field is used; arguments count as well, so "$1-$SA($4)" gives 4.
int HighestIn(const Sequence& seq) {
    int high = 0;
    for (const auto& node : seq) {
        if (node->kind == Kind::Field)
            high = std::max(high, node->field);
        for (const Sequence& arg : node->args)
            high = std::max(high, HighestIn(arg));
    }
    return high;
}

} // namespace

CCsvExpression::CCsvExpression() = default;
// Defined here because destroying the owned nodes needs the complete Node type.
CCsvExpression::~CCsvExpression() = default;
CCsvExpression::CCsvExpression(CCsvExpression&&) noexcept = default;
CCsvExpression& CCsvExpression::operator=(CCsvExpression&&) noexcept = default;

bool CCsvExpression::Parse(const QString& text, QString& error) {
    // Cleared first, so after a failed parse the expression is empty and evaluates to an empty
    // text.
    m_nodes.clear();
    // Without a "$" the text is one literal and its brackets are not checked: "a)" is accepted,
    // "a)$1" is refused.
    if (!text.contains(u'$')) {
        if (!text.isEmpty()) {
            m_nodes.push_back(std::make_unique<Node>());
            m_nodes.back()->text = text;
        }
        return true;
    }
    Sequence nodes;
    Parser parser(text);
    if (!parser.ParseAll(nodes, error))
        return false;
    m_nodes = std::move(nodes);
    return true;
}

QString CCsvExpression::Evaluate(const QStringList& fields, int rowNumber) const {
    return EvaluateSequence(m_nodes, fields, rowNumber);
}

int CCsvExpression::HighestField() const {
    return HighestIn(m_nodes);
}
