// The class report: for one quiz, each pupil's tries, time and share of right answers.
#pragma once

#include "data/statistics.h"
#include "scenes/appScene.h"

namespace vindolo {

class ClassStatsScene : public AppScene {
public:
    ClassStatsScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void build(const ClassScores &scores);
    void addHeading();
    void addColumnHeads();
    void addRow(Group &list, const ClassScore &score, int index);

    Group &m_report; // x counts from the design area's left edge
    ClassStatsParams m_subject;
};

} // namespace vindolo
