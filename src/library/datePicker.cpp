/*
 * Builds a date from three wheel columns and reports it through one signal. Picking in any column
 * refits the day rows to the month and year, then emits the date read back from the selected rows.
 * Rows count from 0, so months and days are shifted by one and years by firstYear.
 */
#include "library/datePicker.h"

#include "library/utils.h"

namespace vindolo {

namespace {
constexpr std::array monthKeys{"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
constexpr int longestMonthName = 10;
constexpr ColumnStyle monthColumn{.right = 0, .textX = -40, .anchor = Anchor::right};
constexpr ColumnStyle dayColumn{.left = 0, .right = 115, .textX = 80, .anchor = Anchor::right};
constexpr ColumnStyle yearColumn{.left = 115, .textX = 150, .anchor = Anchor::left};

QStringList numbers(int first, int last)
{
    QStringList rows;
    for (int number = first; number <= last; ++number)
        rows << QString::number(number);
    return rows;
}
} // namespace

QString dateToString(const Language &language, QDate date)
{
    // The date must be valid: an invalid QDate has month 0, which becomes a huge index and makes
    // at() throw.
    const QString month = language.text(monthKeys.at(std::size_t(date.month() - 1)));
    return QString("%1 %2 %3").arg(utils::firstBytes(month, longestMonthName)).arg(date.day()).arg(date.year());
}

DatePicker::DatePicker(Group &parent, const Ui &ui)
    : PickerWheel(parent, ui),
      m_months(addColumn("months", monthColumn)),
      m_days(addColumn("days", dayColumn)),
      m_years(addColumn("years", yearColumn))
{
    const QDate today = clock().date().toLocalTime().date();
    QStringList months;
    for (const char *key : monthKeys)
        months << ui.text(key);
    m_months.setRows(months);
    // A clock set before 2015 still leaves one row, 2015.
    m_years.setRows(numbers(firstYear, std::max(firstYear, today.year())));
    // Runs before the columns are connected, so the starting date emits no update.
    setDate(today);

    for (WheelColumn *column : {&m_months, &m_days, &m_years}) {
        column->picked.connect(*this, [this] {
            fitDays();
            update.emit(firstOfMonth().addDays(m_days.selected()));
        });
    }
}

void DatePicker::setDate(QDate date, Millis time)
{
    m_months.select(date.month() - 1, time);
    m_years.select(date.year() - firstYear, time);
    // The days are refitted after month and year and before the day is selected, since they depend
    // on both. 29 February 2024 selects rows 1 and 9, gets 29 day rows, then selects row 28.
    fitDays();
    m_days.select(date.day() - 1, time);
}

void DatePicker::fitDays()
{
    m_days.setRows(numbers(1, firstOfMonth().daysInMonth()));
}

} // namespace vindolo
