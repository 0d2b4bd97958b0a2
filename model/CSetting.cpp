/*
 * Keeps the nesting settings and report details of a job, turns its date into text and back, and
 * stores the record. Typed dates go through a list of formats, the first match winning, while the
 * file holds the date as a status and a day number and so does not depend on the locale. The
 * reader takes the file's format number because the record's length depends on it.
 */
#include "model/CSetting.h"

#include "model/ArchiveNumbers.h"
#include "model/ArchiveText.h"

#include <QLocale>
#include <QStringList>

namespace {

// The locale's forms with a two-digit year also accept four digits, since
// that is what people type.
QStringList WithFullYear(const QString& format) {
    // The four-digit form is put in front: "M/d/yy" gives "M/d/yyyy" and then "M/d/yy". A format
    // that already has "yyyy" is returned alone, as replacing inside it would double the year.
    QStringList forms{format};
    if (format.contains(QStringLiteral("yy")) && !format.contains(QStringLiteral("yyyy"))) {
        QString full = format;
        full.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        forms.prepend(full);
    }
    return forms;
}

// Date forms tried in turn: the user's locale first (date and time, then
// date alone), then the form that GetDateText itself gives, then ISO.
QDateTime ParseLocalDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    const QLocale locale;
    QStringList dateTimeForms;
    QStringList dateForms;
    for (QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        dateTimeForms += WithFullYear(locale.dateTimeFormat(form));
        dateForms += WithFullYear(locale.dateFormat(form));
    }
    // These follow the locale's forms, so the locale wins where both fit: under dd/MM/yyyy,
    // 03/07/2024 is 3 July and not 7 March.
    dateTimeForms += {QStringLiteral("M/d/yyyy H:mm:ss"), QStringLiteral("M/d/yyyy H:mm")};
    dateForms += QStringLiteral("M/d/yyyy");
    for (const QString& form : dateTimeForms) {
        const QDateTime dateTime = locale.toDateTime(trimmed, form);
        if (dateTime.isValid())
            return dateTime;
    }
    for (const QString& form : dateForms) {
        const QDate date = locale.toDate(trimmed, form);
        // A form has to match the whole text, so a date without a time falls through the loop
        // above and is taken here as midnight.
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return QDateTime::fromString(trimmed, Qt::ISODate);
}

} // namespace

CSetting::CSetting() : m_date(COleDate::CurrentLocal()) {}

QString CSetting::GetDateText() const {
    // The null status is tested first, so that a null date shows as empty and does not reach the
    // invalid text below.
    if (m_date.GetStatus() == COleDate::EStatus::Null)
        return QString();
    const QDateTime dateTime = m_date.ToDateTime();
    if (!dateTime.isValid())
        return QStringLiteral("Invalid DateTime");
    return dateTime.date().toString(QStringLiteral("MM/dd/yyyy"));
}

void CSetting::SetDateText(const QString& text) {
    m_date = COleDate::FromDateTime(ParseLocalDateTime(text));
}

void CSetting::Serialize(CArchiveWriter& ar) const {
    // The mode takes 16 bits in the file, so only values from 0 to 65535 come back as they were.
    ar.WriteWord(static_cast<std::uint16_t>(m_nestingMode));
    ar.WriteDouble(m_kerf);
    ar.WriteDouble(m_allowance);
    WriteArchiveText(ar, m_project);
    WriteArchiveText(ar, m_customer);
    WriteArchiveText(ar, m_customerNo);
    WriteArchiveText(ar, m_remarks);
    ar.WriteInt32(static_cast<std::int32_t>(m_date.GetStatus()));
    ar.WriteDouble(m_date.GetDays());
    WriteArchiveText(ar, m_jobNo);
    WriteArchiveText(ar, m_preparedBy);
    WriteArchiveText(ar, m_checkedBy);
    WriteArchiveText(ar, m_notes);
    // The reader expects this number from format 210 on, so the format number that WriteJob puts
    // at the head of the file must not be lower.
    ar.WriteDouble(m_spareNumber);
}

void CSetting::Serialize(CArchiveReader& ar, std::uint16_t formatNumber) {
    m_nestingMode = ar.ReadWord();
    m_kerf = ReadArchiveLength(ar);
    m_allowance = ReadArchiveLength(ar);
    m_project = ReadArchiveText(ar);
    m_customer = ReadArchiveText(ar);
    m_customerNo = ReadArchiveText(ar);
    m_remarks = ReadArchiveText(ar);
    // The file has the status before the day number, whereas the COleDate constructor takes them
    // the other way round; hence the two locals.
    const auto status = static_cast<COleDate::EStatus>(ar.ReadInt32());
    const double days = ar.ReadDouble();
    m_date = COleDate(days, status);
    m_jobNo = ReadArchiveText(ar);
    m_preparedBy = ReadArchiveText(ar);
    m_checkedBy = ReadArchiveText(ar);
    m_notes = ReadArchiveText(ar);
    // Reading it from an older record would consume bytes of whatever follows the settings and
    // shift everything after them.
    m_spareNumber = formatNumber >= kFirstFormatWithSpareNumber ? ReadArchiveNumber(ar) : 0.0;
}
