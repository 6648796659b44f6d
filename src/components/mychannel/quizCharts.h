// A quiz's figures on one page: the runs started and completed, and two bars for each question.
#pragma once

#include "data/statistics.h"
#include "library/ui.h"

namespace vindolo {

struct ChartsLayout {
    bool isSchoolUser = false;    ///< gets low graphs on a compact screen
    bool hasClassButtons = false; ///< they need room under the title
};

/// In stage coordinates.
class QuizCharts : public Group {
public:
    /// The statistics have been matched to the quiz.
    QuizCharts(Group &parent, Ui &ui, const QString &title, const Quiz &quiz, const QuizStatistics &statistics,
               const ChartsLayout &layout);

private:
    void addTitle(const QString &title);
    void addCompletion(Ui &ui, const QuizStatistics &statistics, double y);

    Group &m_page;
};

} // namespace vindolo
