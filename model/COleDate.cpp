/*
 * Converts between calendar date and time and a day number counted from 30 December 1899, with the
 * time of day as the fraction. Before that day the fraction is subtracted, so its size still runs
 * forward from midnight, and both conversions must follow this rule.
 */
#include "model/COleDate.h"

#include <cmath>

namespace {

constexpr double kMinDays = -657434.0; // 1 January 100
constexpr double kMaxDays = 2958466.0; // 1 January 10000, excluded
constexpr std::int64_t kSecondsPerDay = 86400;

qint64 EpochJulianDay() {
    return QDate(1899, 12, 30).toJulianDay();
}

// Rounds down where plain division rounds toward zero: -64800 / 86400 gives 0, corrected here to
// -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

COleDate COleDate::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (year < 100 || year > 9999 || !date.isValid() || !time.isValid())
        return COleDate(0.0, EStatus::Invalid);
    const double dayNumber = static_cast<double>(date.toJulianDay() - EpochJulianDay());
    const double fraction = time.msecsSinceStartOfDay() / 1000.0 / static_cast<double>(kSecondsPerDay);
    // 29 December 1899, 06:00 is day -1 with fraction 0.25 and is stored as -1.25.
    return COleDate(dayNumber >= 0 ? dayNumber + fraction : dayNumber - fraction, EStatus::Valid);
}

// Milliseconds are dropped, since FromParts takes whole seconds.
COleDate COleDate::FromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return COleDate(0.0, EStatus::Invalid);
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

COleDate COleDate::CurrentLocal() {
    return FromDateTime(QDateTime::currentDateTime());
}

QDateTime COleDate::ToDateTime() const {
    if (!IsValid() || !std::isfinite(m_days) || m_days < kMinDays || m_days >= kMaxDays)
        return {};
    const double whole = std::trunc(m_days);
    const double fraction = std::fabs(m_days - whole);
    // One linear count of seconds, the time of day always counted forward.
    const auto seconds = static_cast<std::int64_t>(whole) * kSecondsPerDay +
                         std::llround(fraction * static_cast<double>(kSecondsPerDay));
    // For -1.25 the seconds are -86400 + 21600 = -64800, which gives day -1 and 21600 seconds, or
    // 06:00 again.
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const std::int64_t timeOfDay = seconds - days * kSecondsPerDay;
    const QDate date = QDate::fromJulianDay(EpochJulianDay() + days);
    // Rounding to the nearest second can carry the last moment of 9999 into the next year.
    if (date.year() > 9999)
        return {};
    return QDateTime(date, QTime(0, 0).addSecs(static_cast<int>(timeOfDay)));
}
