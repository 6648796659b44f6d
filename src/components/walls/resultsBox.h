// The ranking on a battle's card, with a button beside each player that leads to their result.
#pragma once

#include "components/walls/look.h"
#include "data/wall.h"

namespace vindolo {

/// Its origin is its top-left corner.
class ResultsBox : public Group {
public:
    ResultsBox(Group &parent, Ui &ui, const std::vector<BattleResult> &ranking);

    Signal<const BattleResult &> resultChosen;

private:
    void addRow(Ui &ui, const BattleResult &result, double y);

    const WallLook &m_look;
};

} // namespace vindolo
