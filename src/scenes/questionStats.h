// How the players answered, one question at a time. Its parameter is the QuizStatistics, matched to the current quiz.
#pragma once

#include "data/statistics.h"
#include "scenes/appScene.h"

namespace vindolo {

class QuestionStatsScene : public AppScene {
public:
    QuestionStatsScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    /// Counts from 0, and wraps round at both ends.
    void showPage(int index);

    Rect &m_panel;
    Group &m_page;
    Quiz m_quiz;
    std::vector<QuestionStatistics> m_entries; // one for each question, or none
    int m_index = 0;
    Owner m_fetching;
};

} // namespace vindolo
