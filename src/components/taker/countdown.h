// "3, 2, 1" over the quiz's countdown picture, before the first question.
#pragma once

#include "library/ui.h"

namespace vindolo {

class Countdown : public Group {
public:
    Countdown(Group &parent, Ui &ui, const Picture &picture);

    /// Counts for as long as the owner lasts. When it calls back, it fades and removes itself.
    void start(Owner &owner, Action done);

private:
    void showCount(int count, Owner &owner);

    Ui &m_ui;
    Group *m_number = nullptr;
};

} // namespace vindolo
