// One card of the review: a question with its marked answers on the front, and its explanation on the back.
#pragma once

#include "components/finalscreen/part.h"
#include "components/shared/fetchedPicture.h"

namespace vindolo::finalscreen {

/// Its origin is its centre.
class ReviewCard : public Group {
public:
    ReviewCard(Group &parent, Ui &ui, const Results &results, const Question &question);

    /// Turns it over, either way, if it has a back and is not turning already.
    void toggleBackside();
    /// Shows or hides the marks and the turn icon.
    void showCheckmarks(bool shown);
    const std::vector<FetchedPicture *> &pictures() const { return m_pictures; }

private:
    void buildFront();
    void addPicture(Group &parent, QPointF place, QSizeF size, const std::optional<Canvas> &canvas);
    void swapSides();
    void buildBack();
    void addLink();

    Ui &m_ui;
    const Results &m_results;
    const Question &m_question;
    Group &m_front;
    QRectF m_frame;
    std::vector<FetchedPicture *> m_pictures;
    std::vector<Node *> m_marks;
    Image *m_turnIcon = nullptr;
    Ref<Group> m_back;
    Ref<Rect> m_shade; // only during a turn
};

} // namespace vindolo::finalscreen
