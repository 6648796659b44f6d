// What the title page says about a quiz: its cover, author, rating, title and description, around the start button.
#pragma once

#include "data/quiz.h"
#include "library/ui.h"

namespace vindolo {

/// In stage coordinates. The cover must be in the temporary folder; without it, all else keeps its place.
class TitleCard : public Group {
public:
    TitleCard(Group &parent, Ui &ui, const Quiz &quiz, const StyleSheet &style);

    Signal<> started;

private:
    void addStartButton(double y, const StyleSheet &style);

    Ui &m_ui;
};

} // namespace vindolo
