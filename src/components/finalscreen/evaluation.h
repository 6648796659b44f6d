// How a run went: alone, with its result band and score; in a poll, with the band only; or in a battle.
#pragma once

#include "components/finalscreen/part.h"
#include "library/pie.h"

namespace vindolo::finalscreen {

class Evaluation : public Part {
public:
    Evaluation(Group &parent, Ui &ui, const Results &results);

    void start() override;

private:
    // Each builds one form, sets `m_opening` and answers its height.
    double buildSolo();
    double buildPoll();
    double buildBattle(const QuizSession &opponent);

    Pie &addPlayer(const QuizSession &run, double x);
    Pie &addPie(QPointF place, double radius);
    Text &addText(const Placement &placement, const QString &text, TextStyle style);
    Text &addExplanation(const Placement &placement, const QString &text);
    void addValue(QPointF place, QSizeF box, const QString &value, TextStyle style);
    void countUp(Pie &pie, const QuizSession &run, Action done = {});

    Action m_opening;
};

} // namespace vindolo::finalscreen
