#pragma once

#include <QDateTime>
#include <cstdint>

// A date and time as the OLE automation form holds it: days since 30 December
// 1899, the fraction being the time of day, with a status. Before the epoch
// the whole part counts back and the fraction still counts forward, so
// -1.25 is 29 December 1899, 06:00.
class COleDate {
public:
    // Stored as a 32-bit status word; a file may hold any value, so the enum
    // keeps whatever was read and only Valid counts as a date.
    enum class EStatus : std::int32_t { Valid = 0, Invalid = 1, Null = 2 };

    // The epoch itself, valid.
    COleDate() = default;
    COleDate(double days, EStatus status) : m_days(days), m_status(status) {}

    // Invalid (day number 0) when the parts are no date of the years 100 to 9999.
    static COleDate FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static COleDate FromDateTime(const QDateTime& dateTime);
    static COleDate CurrentLocal();

    double GetDays() const { return m_days; }
    EStatus GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == EStatus::Valid; }

    // The local date and time to the nearest second; an invalid QDateTime when
    // the status is not valid or the day number lies outside the years 100 to 9999.
    QDateTime ToDateTime() const;

    bool operator==(const COleDate& other) const = default;

private:
    double m_days = 0.0;
    EStatus m_status = EStatus::Valid;
};
