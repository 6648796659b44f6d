/*
 * Lets two buttons share one date wheel, with m_active naming the end that the wheel edits. A
 * released button waits briefly, then activate makes its end the active one and turns the wheel to
 * its date. Each update from the wheel writes back into that end's moment and renews its label.
 */
#include "components/mychannel/datePicker.h"

namespace vindolo {

namespace {
constexpr PerDevice buttonWidth{.phone = 360, .tablet = 400};
constexpr double buttonMargin = 30;
constexpr auto turnDelay = 50ms;
constexpr auto turnTime = 600ms;
} // namespace

IntervalSheet::IntervalSheet(Group &parent, Ui &ui, Gui &gui)
    : PickerSheet(parent, ui, gui),
      m_wheel(content().add<DatePicker>(wheelPlace(), ui)),
      m_from{"date_from", QDate(DatePicker::firstYear, 1, 1).startOfDay()},
      m_to{"date_to", clock().date().toLocalTime()}
{
    const double inset = buttonMargin + device().pick(buttonWidth) / 2;
    addEnd(m_from, inset);
    addEnd(m_to, device().width() - inset);
    activate(m_to, 0ms);

    // The time of day is captured once, so a date that falls back to its day's start doesn't lose
    // it for the next date.
    m_wheel.update.connect(*this, [this, timeOfDay = m_to.moment.time()](QDate date) {
        const QDateTime moment(date, m_active == &m_to ? timeOfDay : QTime(0, 0));
        m_active->moment = moment.isValid() ? moment : date.startOfDay(); // summer time skips an hour
        relabel(*m_active);
    });
}

void IntervalSheet::addEnd(End &end, double x)
{
    end.button = &addButton(x, device().pick(buttonWidth), {}, Sound::button6);
    // A touch darkens both ends; the touched one lights up as the wheel turns to it.
    end.button->pressed.connect(*this, [this] {
        m_from.button->setFill(palette::darkGrey);
        m_to.button->setFill(palette::darkGrey);
    });
    end.button->released.connect(*this, [this, &end] { after(turnDelay, [this, &end] { activate(end, turnTime); }); });
    // The press has darkened both buttons, so a touch that is given up must light the active one
    // again.
    end.button->cancelled.connect(*this, [this] { m_active->button->setFill(palette::link); });
    relabel(end);
}

void IntervalSheet::activate(End &end, Millis time)
{
    // Darkening comes first, so that choosing the end that is already active leaves it lit.
    m_active->button->setFill(palette::darkGrey);
    m_active = &end;
    end.button->setFill(palette::link);
    m_wheel.setDate(end.moment.date(), time);
}

void IntervalSheet::relabel(const End &end)
{
    end.button->setLabel(m_ui.text(end.labelKey) + dateToString(m_ui.language, end.moment.date()));
}

} // namespace vindolo
