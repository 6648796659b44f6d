// The texts around a question: the quiz's title and author above it, and the progress and the clock below it.
#pragma once

#include "data/quiz.h"
#include "library/ui.h"

namespace vindolo {

/// It also keeps the run's time. The clock's text adds up the answering times, in tenths of a second.
class RunHeader : public Group {
public:
    RunHeader(Group &parent, Ui &ui, const Quiz &quiz, const StyleSheet &style);

    /// Puts the texts in their places and fades in; then the clock starts. Positions count from 0.
    void show(int position, int length);
    /// Answers how long this question took: no time at all, when the clock had not started yet.
    Millis stopClock();
    Millis total() const { return m_total; }

private:
    void startClock();

    Text *m_progress = nullptr;
    Text *m_clockText = nullptr;
    std::vector<QPointF> m_places;
    Millis m_shownTime = 0ms;
    Millis m_total = 0ms;
    std::optional<Millis> m_begin;
    Owner m_timing;
};

} // namespace vindolo
