// The review: a strip with a card for each question, the position in it, and a checkbox that hides the marks.
#pragma once

#include "components/finalscreen/cardStrip.h"
#include "components/finalscreen/reviewCard.h"

namespace vindolo::finalscreen {

class AnswersReview : public Part {
public:
    /// Builds only the cards that show at first, so that the screen slides in promptly.
    AnswersReview(Group &parent, Ui &ui, const Results &results);

    void start() override;
    void cancelRequests() override;
    void resumeRequests() override;

private:
    int questionCount() const { return int(m_results.quiz.questions.size()); }
    void addCardsUpTo(int count);
    void addCheckbox();
    void addDots();
    double dotX(int index) const;
    void select(int index);
    void showPosition();

    CardStrip *m_strip = nullptr;
    std::vector<ReviewCard *> m_cards;
    Text *m_counter = nullptr;
    Circle *m_marker = nullptr;
    double m_dotSize;
    int m_current = 0;
    bool m_showsMarks = true;
};

} // namespace vindolo::finalscreen
