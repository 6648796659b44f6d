// A finished run in the history: its quiz's title on a bar that counts up to the share of right answers.
#pragma once

#include "data/session.h"
#include "library/ui.h"

namespace vindolo {

/// Its origin is its centre.
class RunRow : public Group {
public:
    RunRow(Group &parent, Ui &ui, const HistoryEntry &entry);

    /// Back to "0 %".
    void reset();
    void countUp(Millis delay);

    Signal<> opened;

private:
    void showCount(int count);
    void highlight(bool on);

    int m_percent;
    Rect &m_background;
    Rect &m_bar;
    Text &m_percentage;
    Owner m_counting;
};

} // namespace vindolo
