// The interval sheet: the first and the last day that a quiz's statistics cover.
#pragma once

#include "components/mychannel/pickerSheet.h"
#include "library/datePicker.h"

namespace vindolo {

class IntervalSheet : public PickerSheet {
public:
    /// Seconds since 1970.
    struct Stamps {
        qint64 from;
        qint64 to;
    };

    /// Starts with everything up to now.
    IntervalSheet(Group &parent, Ui &ui, Gui &gui);

    /// From midnight, to the time of day at which the sheet was built.
    Stamps getStamps() const { return {m_from.moment.toSecsSinceEpoch(), m_to.moment.toSecsSinceEpoch()}; }

private:
    struct End {
        QString labelKey;
        QDateTime moment;
        Button *button = nullptr;
    };

    void addEnd(End &end, double x);
    void activate(End &end, Millis time);
    void relabel(const End &end);

    DatePicker &m_wheel;
    End m_from;
    End m_to;
    End *m_active = &m_to;
};

} // namespace vindolo
