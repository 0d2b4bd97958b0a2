/*
 * Converts stock dates to table text and back. Both directions build their main form with
 * TableForm from the default locale, so text written under one locale is meant to be read under
 * the same one.
 */
#include "inventory/dialogs/StockDateText.h"

#include <QLocale>
#include <QStringList>

namespace {

const QString kTimeForm = QStringLiteral("HH:mm:ss");

// A date form with its two-digit year widened to four digits.
QString WithFullYear(QString form) {
    // "d/M/yy" becomes "d/M/yyyy". The second test is needed because "yyyy" also contains "yy" and
    // would be doubled to eight letters.
    if (form.contains(QStringLiteral("yy")) && !form.contains(QStringLiteral("yyyy")))
        form.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return form;
}

QString TableForm(const QLocale& locale) {
    return WithFullYear(locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ') + kTimeForm;
}

} // namespace

QString StockDateText(const COleDate& date) {
    if (date.GetStatus() == COleDate::EStatus::Null)
        return QString();
    const QDateTime dateTime = date.ToDateTime();
    if (!dateTime.isValid())
        return QString::fromLatin1(kInvalidDateText);
    const QLocale locale;
    return locale.toString(dateTime, TableForm(locale));
}

COleDate ParseStockDate(const QString& text) {
    const QString trimmed = text.trimmed();
    const QLocale locale;
    // The table's own form comes first, as the first form that fits wins.
    QStringList dateTimeForms{TableForm(locale)};
    QStringList dateForms;
    for (QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        dateTimeForms << WithFullYear(locale.dateTimeFormat(form)) << locale.dateTimeFormat(form);
        dateForms << WithFullYear(locale.dateFormat(form)) << locale.dateFormat(form);
    }
    for (const QString& form : dateTimeForms) {
        const QDateTime dateTime = locale.toDateTime(trimmed, form);
        if (dateTime.isValid())
            return COleDate::FromDateTime(dateTime);
    }
    // Tried only after every form with a time has failed; the result is midnight of that day.
    for (const QString& form : dateForms) {
        const QDate date = locale.toDate(trimmed, form);
        if (date.isValid())
            return COleDate::FromDateTime(QDateTime(date, QTime(0, 0)));
    }
    return COleDate::FromDateTime(QDateTime::fromString(trimmed, Qt::ISODate));
}
