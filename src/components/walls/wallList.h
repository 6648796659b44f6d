// The scrolling list of wall cards, built a page at a time. One card at a time can be in compose mode, during which
// the list stands still and the other cards are dimmed.
#pragma once

#include "components/walls/wallCard.h"
#include "engine/widgets/scrollView.h"

namespace vindolo {

class WallList : public ScrollView {
public:
    WallList(Group &parent, Ui &ui, std::vector<Wall> walls, QString viewerId);

    bool isEmpty() const { return m_cards.empty() && m_built == m_walls.size(); }
    /// From Reply until the list has scrolled back.
    bool isComposing() const { return m_composing != nullptr; }
    void closeCompose();

    // The card's own signals, for the whole list.
    Signal<WallCard &> playChosen;
    Signal<WallCard &, const BattleResult &> resultChosen;
    Signal<WallCard &, const QString &> sendChosen;
    Signal<const QString &> wallDeleted; ///< its id; the card has gone
    Signal<> composeClosed;

private:
    void buildPage();
    void buildWallCard(const Wall &wall);
    void loadNextWallPage();
    void stackCards(Millis time = 0ms);
    void deleteWallCard(WallCard &card);
    void openCompose(WallCard &card);
    void setCardsEnabled(bool enabled);

    Ui &m_ui;
    std::vector<Wall> m_walls;
    QString m_viewerId;
    std::size_t m_built = 0; ///< how many of the walls have been looked at
    Group &m_column;
    std::vector<WallCard *> m_cards;
    Ref<WallCard> m_composing;
    bool m_isClosing = false;
    QPointF m_offsetBeforeCompose;
    Handle m_paging;
    bool m_isNextPageWanted = false;
    Handle m_opening;
};

} // namespace vindolo
