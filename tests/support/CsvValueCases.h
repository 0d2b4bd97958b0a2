#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// One table of imported values for every caller of the CSV import: each case
// is one line of a file whose other fields are plain, so a caller's test sees
// which lines arrive (and with what) and which are reported, and how.

enum class CsvCaseField { Name, Length, Quantity };

struct CCsvValueCase {
    CsvCaseField field;
    QString value;
    // What is stored: the name, the length in millimetres, the quantity; empty
    // when the line is reported.
    QString stored;
    bool overUint16 = false; // a quantity the stock inventory's records cannot hold
    bool tooSmall = false;   // a length below the callers' smallest, 0.1 mm
    bool empty = false;      // nothing (or only blanks or quotes) where a number is wanted
    bool tooLarge = false;   // a length beyond the largest a job holds, 100000000 mm
};

const QList<CCsvValueCase>& CsvValueCases();

// How a caller's file is made: its heading, the names of its name, length and
// quantity fields, its largest quantity, and a line of the three values.
struct CCsvCaller {
    QString heading;
    QString lengthName;
    QString quantityName;
    std::int64_t maxQuantity;
    std::function<QString(const QString& name, const QString& length, const QString& quantity)> line;
};

// One accepted line: the values as the caller must store them.
struct CCsvExpectedRow {
    QString name;
    QString length;
    QString quantity;
};

struct CCsvCaseFile {
    QByteArray bytes;            // heading, then one line per case
    QList<CCsvExpectedRow> rows; // the lines that are imported, in order
    QString message;             // the rejected-lines message
};

CCsvCaseFile MakeCsvCaseFile(const CCsvCaller& caller);
