/*
 * Turns a compiled-in text resource into a map from number to text and wraps that map in a lookup
 * function. AppStringTable registers the resources, reads the file and has ParseStringTable split
 * it, which passes each text through Unescape.
 */
#include "app/AppStrings.h"

#include <QFile>
#include <QStringList>
#include <memory>

namespace {
// A single pass that consumes each pair whole, so an escaped backslash followed by n stays a
// backslash and an n. Unknown pairs and a lone backslash at the end are kept as written.
QString Unescape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'n' || next == u't' || next == u'\\') {
                out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : QChar(u'\\');
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
} // namespace

std::map<int, QString> ParseStringTable(const QString& text) {
    std::map<int, QString> table;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        // Covers a line without a tab (-1) and one with nothing before it (0).
        if (line.startsWith(u'#') || tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).trimmed().toInt(&ok);
        // toInt gives 0 on failure, so without ok a bad line would be filed under 0. A repeated id
        // keeps its last text.
        if (ok)
            table[id] = Unescape(line.mid(tab + 1));
    }
    return table;
}

void InitAppResources() {
    // The resources live in a static library: without this call the linker
    // may leave them out of the program.
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    (void)done;
}

StringTableLookup AppStringTable() {
    InitAppResources();
    QFile file(QStringLiteral(":/app/strings.tsv"));
    auto table = std::make_shared<std::map<int, QString>>();
    if (file.open(QIODevice::ReadOnly))
        *table = ParseStringTable(QString::fromUtf8(file.readAll()));
    // The closure shares ownership of the map, which therefore outlives this call.
    return [table](int id) {
        const auto found = table->find(id);
        return found != table->end() ? found->second : QString();
    };
}
