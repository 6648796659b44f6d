/*
 * Shows walls as a column of cards, adding a page when the user reaches the end. Each card's
 * signals are connected here and either passed on with the card or handled by the list, as with
 * deleting and replying. Whenever a card changes height, stackCards places the whole column anew.
 * Replying runs from openCompose to the last timer of closeCompose, and in between the list is
 * locked and m_composing is set.
 */
#include "components/walls/wallList.h"

#include "library/mouseScrollView.h"

namespace vindolo {

namespace {
constexpr std::size_t pageSize = 8;
constexpr auto pageDelay = 400ms;
constexpr PerDevice firstCardY{.phone = 45, .tablet = 25};
constexpr double cardGap = 35;
constexpr double endRoom = buttonBarHeight + 20;
/// Where the lower edge of a card comes to stand before it grows its reply box, as a share of the screen's height.
constexpr double composeLine = 0.36;
constexpr auto scrollTime = 300ms; // the card that is answered moves up before its box opens
} // namespace

WallList::WallList(Group &parent, Ui &ui, std::vector<Wall> walls, QString viewerId)
    : ScrollView(parent, QRectF(0, headerHeight, ui.device.width(), ui.device.height() - headerHeight),
                 {.friction = 0.9, .maxVelocity = 10}),
      m_ui(ui),
      m_walls(std::move(walls)),
      m_viewerId(std::move(viewerId)),
      m_column(content().add<Group>({.x = device().centerX()}))
{
    buildPage();
    clock().every(60s, *this, [this] { std::ranges::for_each(m_cards, &WallCard::updateTime); });
    limitReached.connect(*this, [this](Edge edge) {
        if (edge == Edge::Bottom)
            loadNextWallPage();
    });
    if (device().isDesktop()) {
        mouseScrollView::add(*this, {.isLoading = [this] { return m_paging.isActive(); },
                                     .limitReached = [this] { loadNextWallPage(); }});
    }
}

void WallList::buildPage()
{
    // Hidden walls count towards the page, so eight walls of which three are hidden give five
    // cards. Of 20 walls the pages take 8, 8 and 4.
    for (const std::size_t end = std::min(m_built + pageSize, m_walls.size()); m_built < end; ++m_built) {
        if (!m_walls[m_built].hide)
            buildWallCard(m_walls[m_built]);
    }
    stackCards();
}

void WallList::buildWallCard(const Wall &wall)
{
    auto &card = m_column.add<WallCard>({}, m_ui, wall, m_viewerId);
    m_cards.push_back(&card);
    card.resized.connect(card, [this] { stackCards(); });
    card.swipedAway.connect(card, [this, &card] { deleteWallCard(card); });
    card.playChosen.connect(card, [this, &card] { playChosen.emit(card); });
    card.resultChosen.connect(card, [this, &card](const BattleResult &result) {
        if (!isComposing())
            resultChosen.emit(card, result);
    });
    card.replyChosen.connect(card, [this, &card] { openCompose(card); });
    card.cancelChosen.connect(card, [this] { closeCompose(); });
    card.sendChosen.connect(card, [this, &card](const QString &text) { sendChosen.emit(card, text); });
}

void WallList::loadNextWallPage()
{
    if (m_built == m_walls.size())
        return;
    // A finger that reaches the end again while a page is on its way asks for the page after it.
    if (m_paging.isActive()) {
        m_isNextPageWanted = true;
        return;
    }
    m_ui.extension.setActivityIndicator(true);
    auto build = guard([this] {
        // Cleared first, or the call below would take this page for one still on its way and only
        // note the wish again.
        m_paging = {};
        buildPage();
        if (std::exchange(m_isNextPageWanted, false))
            loadNextWallPage();
    });
    // The indicator must go even if this list has been replaced meanwhile.
    m_paging = parent()->after(pageDelay, [&extension = m_ui.extension, build]() mutable {
        extension.setActivityIndicator(false);
        build();
    });
}

void WallList::stackCards(Millis time)
{
    double y = device().pick(firstCardY);
    for (WallCard *card : m_cards) {
        if (time > 0ms)
            card->animate({.y = y, .time = time, .block = true});
        else
            card->setY(y);
        y += card->cardHeight() + cardGap;
    }
    setScrollHeight(y + endRoom);
    // Offsets run from 0 down to endOffset, so a smaller one lies beyond the end, as after a card
    // has shrunk or gone. While composing, the list may stand there on purpose.
    if (!isComposing() && offset().y() < endOffset().y())
        settle();
}

void WallList::deleteWallCard(WallCard &card)
{
    // Copied now, because the card is removed before the signal goes out.
    const QString id = card.wall().id;
    std::erase(m_cards, &card);
    card.remove();
    m_ui.sfx.play(Sound::thrash);
    stackCards(200ms);
    if (endOffset().y() == 0) // a list that no longer scrolls cannot be asked for more
        after(200ms, [this] { loadNextWallPage(); });
    wallDeleted.emit(id);
}

void WallList::setCardsEnabled(bool enabled)
{
    for (WallCard *card : m_cards) {
        card->setEnabled(enabled);
        card->setSwipe(enabled ? SwipeAway::Swipe::Leaves : SwipeAway::Swipe::Off);
    }
}

void WallList::openCompose(WallCard &card)
{
    m_composing = card;
    // Clamped, so that closing does not return to a point beyond either end of the list.
    m_offsetBeforeCompose = {0, std::clamp(offset().y(), endOffset().y(), 0.0)};
    // This includes the card being answered; its reply button comes back once its box is shown.
    setCardsEnabled(false);
    setLocked(true);
    // On a screen 1000 high with a header of 100, a card at 900 that is 300 high gives 360 - 100 -
    // 900 - 300 = -940, which brings its lower edge to 360. A positive target becomes 0, so a card
    // near the top is not pulled down.
    const double target = device().height() * composeLine - headerHeight - card.y() - card.cardHeight();
    scrollTo(QPointF(0, std::min(target, 0.0)), scrollTime);
    m_opening = after(scrollTime, [this, &card] {
        for (WallCard *other : m_cards)
            other->fadeTo(other == &card ? 1 : 0.5, 100ms);
    });
    card.compose(true, scrollTime); // its box takes the keyboard now, and grows once the list has scrolled
}

void WallList::closeCompose()
{
    // The flag is set only if a card is composing, and a second call during the closing does
    // nothing.
    if (!m_composing || std::exchange(m_isClosing, true))
        return;
    // Otherwise a quick cancel could be followed by the dimming of the other cards.
    m_opening.cancel();
    m_composing->compose(false);
    for (WallCard *card : m_cards)
        card->fadeTo(1, 100ms);
    // The card takes 500 ms to shrink, delay included, so the list scrolls back only after that.
    after(700ms, [this] {
        scrollTo(m_offsetBeforeCompose, 400ms);
        after(400ms, [this] {
            // Reset before composeClosed goes out, so its listeners find isComposing false and the
            // cards enabled.
            m_composing = {};
            m_isClosing = false;
            setLocked(false);
            setCardsEnabled(true);
            composeClosed.emit();
        });
    });
}

} // namespace vindolo
