// A picker wheel for a date, from 2015 to the end of this year. Its days follow the month.
#pragma once

#include "library/pickerWheel.h"

namespace vindolo {

/// "January 1 2015", in the interface's language.
QString dateToString(const Language &language, QDate date);

class DatePicker : public PickerWheel {
public:
    static constexpr int firstYear = 2015;

    /// Starts on today.
    DatePicker(Group &parent, const Ui &ui);

    void setDate(QDate date, Millis time = 0ms);

    Signal<QDate> update;

private:
    QDate firstOfMonth() const { return {firstYear + m_years.selected(), m_months.selected() + 1, 1}; }
    void fitDays();

    WheelColumn &m_months;
    WheelColumn &m_days;
    WheelColumn &m_years;
};

} // namespace vindolo
