#pragma once

#include "model/COleDate.h"

#include <QString>
#include <cstdint>

class CArchiveReader;
class CArchiveWriter;

// How a job is nested (mode, kerf, allowance; millimetres) and the project
// details that head the job report.
class CSetting {
public:
    static constexpr std::int32_t kConcentric = 0;
    static constexpr std::int32_t kNonConcentric = 1;
    // Files of older versions end the record after the notes.
    static constexpr std::uint16_t kFirstFormatWithSpareNumber = 210;

    // Non-concentric, no kerf or allowance, dated now (local time).
    CSetting();

    std::int32_t GetNestingMode() const { return m_nestingMode; }
    void SetNestingMode(std::int32_t mode) { m_nestingMode = mode; }
    double GetKerf() const { return m_kerf; }
    void SetKerf(double kerf) { m_kerf = kerf; }
    double GetAllowance() const { return m_allowance; }
    void SetAllowance(double allowance) { m_allowance = allowance; }
    double GetSpareNumber() const { return m_spareNumber; }

    QString GetProject() const { return m_project; }
    void SetProject(const QString& text) { m_project = text; }
    QString GetCustomer() const { return m_customer; }
    void SetCustomer(const QString& text) { m_customer = text; }
    QString GetCustomerNo() const { return m_customerNo; }
    void SetCustomerNo(const QString& text) { m_customerNo = text; }
    QString GetRemarks() const { return m_remarks; }
    void SetRemarks(const QString& text) { m_remarks = text; }
    QString GetJobNo() const { return m_jobNo; }
    void SetJobNo(const QString& text) { m_jobNo = text; }
    QString GetPreparedBy() const { return m_preparedBy; }
    void SetPreparedBy(const QString& text) { m_preparedBy = text; }
    QString GetCheckedBy() const { return m_checkedBy; }
    void SetCheckedBy(const QString& text) { m_checkedBy = text; }
    QString GetNotes() const { return m_notes; }
    void SetNotes(const QString& text) { m_notes = text; }

    // The date as a value: the Setting page exchanges it this way, so a date
    // never passes through locale text on its way into the file.
    COleDate GetDate() const { return m_date; }
    void SetDate(const COleDate& date) { m_date = date; }
    // "MM/DD/YYYY" for display and reports; "Invalid DateTime" for an invalid
    // date, an empty text for a null one.
    QString GetDateText() const;
    // Parses a date (and time) in the user's locale; a text that is no date
    // leaves the date invalid with day number 0.
    void SetDateText(const QString& text);

    void Serialize(CArchiveWriter& ar) const;
    // The spare number is read only from `formatNumber` 210 on, else it is 0.
    void Serialize(CArchiveReader& ar, std::uint16_t formatNumber);

private:
    std::int32_t m_nestingMode = kNonConcentric;
    double m_kerf = 0.0;
    double m_allowance = 0.0;
    double m_spareNumber = 0.0;
    QString m_project;
    QString m_customer;
    QString m_customerNo;
    QString m_remarks;
    COleDate m_date;
    QString m_jobNo;
    QString m_preparedBy;
    QString m_checkedBy;
    QString m_notes;
};
