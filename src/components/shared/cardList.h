// A scrolling list of quiz cards, in one column on phones and two on tablets, with pull to refresh and a spinner for
// the next page. Touching a card brings out its buttons.
#pragma once

#include "components/mychannel/card.h"
#include "engine/widgets/scrollView.h"

namespace vindolo {

struct CardListStyle {
    double top = headerHeight;
    double friction = 0.95;
    double maxVelocity = 7;
    CardOptions cards;
};

class CardList : public ScrollView {
public:
    CardList(Group &parent, Ui &ui, const CardListStyle &style);

    HeldCard &addCard(const QuizSummary &quiz);
    const std::vector<HeldCard *> &cards() const { return m_cards; }
    /// An author's picture is fetched once, so that one fetch serves all of the author's cards.
    void setAvatars(const QString &authorId, const Path &file);
    /// The card whose buttons are out, if any.
    QuizCard *selected() const { return m_selected; }
    void select(QuizCard &card, bool immediate = false);
    void hideButtons(bool immediate = false);

    /// While it is set, pulls and the wheel are ignored.
    bool loading = false;
    void showPageSpinner(bool shown);
    /// Enlarges the hint above the first card while a refresh runs, and darkens it after a while when asked to; or puts
    /// it back.
    void showRefreshing(bool refreshing, std::optional<Millis> darkening = {});
    /// Refuses a pull: holds the list for a moment, with touches blocked, and lets it slide back.
    void springBack();
    /// Lets go of the finger and keeps the list where it is until it is unlocked.
    void hold();

    /// The offset that brings a card's row to the top.
    QPointF offsetOf(const QuizCard &card) const;
    /// Likewise for the card at this position, also one that the list does not hold.
    QPointF offsetOf(std::size_t index) const;

    Signal<QuizCard &, CardButton> cardEvent;
    Signal<> pulled;     ///< far enough down to ask for a refresh
    Signal<> endReached; ///< by a drag, a fling or the wheel

private:
    QPointF placeOf(std::size_t index) const;
    void watchPresses(HeldCard &held);

    Ui &m_ui;
    CardOptions m_options;
    Text &m_hint;
    Spinner &m_spinner;
    std::vector<HeldCard *> m_cards;
    QuizCard *m_selected = nullptr;
    Handle m_holdTimer;
    Handle m_darkening;
};

} // namespace vindolo
