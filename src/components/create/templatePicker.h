// The sheet from which a question's answer layout is chosen.
#pragma once

#include "components/shared/bottomSheet.h"
#include "data/quiz.h"

namespace vindolo {

class TemplatePicker : public BottomSheet {
public:
    TemplatePicker(Group &parent, Ui &ui);

    void toggle();

    /// The sheet closes afterwards.
    Signal<AnswerLayout> picked;

private:
    Ui &m_ui;
};

} // namespace vindolo
