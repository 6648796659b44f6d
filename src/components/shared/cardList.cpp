/*
 * Places quiz cards on a grid inside a scroll view and turns touches, drags and the wheel into
 * signals; fetching the quizzes is left to the listeners. A card's place follows from its position
 * in the list of cards, so cards are appended in order and the scroll height grows with each new
 * row. The loading flag and the lock both keep pulls from being reported.
 */
#include "components/shared/cardList.h"

#include "library/mouseScrollView.h"

namespace vindolo {

namespace {
constexpr PerDevice cardScale{.phone = 1, .tablet = 0.55};
constexpr PerDevice firstRowY{.phone = 350, .tablet = 200};
constexpr PerDevice rowPitch{.phone = 680, .tablet = 380};
constexpr double columnPitch = 440;
constexpr PerDevice hintSize{.phone = 40, .tablet = 30};
constexpr PerDevice spinnerGap{.phone = 410, .tablet = 230};
constexpr double roomAtTheEnd = 90 + buttonBarHeight; // for the spinner, and for a bar that may lie over the list
constexpr double pullToRefresh = 180;
constexpr auto holdTime = 200ms;

QRectF areaBelow(double top, const Device &device)
{
    return {0, top, device.width(), device.height() - top};
}
} // namespace

CardList::CardList(Group &parent, Ui &ui, const CardListStyle &style)
    : ScrollView(parent, areaBelow(style.top, ui.device),
                 {.friction = style.friction, .maxVelocity = style.maxVelocity}),
      m_ui(ui),
      m_options(style.cards),
      m_hint(content().add<Text>(
          {.x = device().centerX(), .y = -70, .scale = 0.7}, ui.text("pull_down_to_refresh"),
          TextStyle{.font = Font::Bold, .size = device().pick(hintSize), .color = grey(0.5), .maxWidth = 760})),
      m_spinner(ui.extension.newSpinner(content(), {.x = device().centerX(), .alpha = 0}))
{
    m_spinner.setTint(grey(0.4));
    setScrollHeight(0);
    dragBegan.connect(*this, [this] { hideButtons(); });
    moved.connect(*this, [this] {
        // The signal comes again with each move past the threshold, until a listener sets the
        // loading flag or locks the list, or the finger lets go.
        if (isDragging() && !isLocked() && !loading && offset().y() >= pullToRefresh)
            pulled.emit();
    });
    // Unlike a pull, this is reported even while loading is set, so a listener has to allow for
    // repeats.
    limitReached.connect(*this, [this](Edge edge) {
        if (edge == Edge::Bottom)
            endReached.emit();
    });
    mouseScrollView::add(*this,
                         {.isLoading = [this] { return loading; }, .limitReached = [this] { endReached.emit(); }});
}

// On a tablet, card 3 is in row 1 and column 1: 220 to the right of the centre, at 200 + 380 =
// 580. On a phone the column term is 0 and the same card stands at 350 + 3 * 680 = 2390.
QPointF CardList::placeOf(std::size_t index) const
{
    const std::size_t columns = device().isTablet() ? 2 : 1;
    const std::size_t row = index / columns;
    return {device().centerX() + (double(index % columns) - double(columns - 1) / 2) * columnPitch,
            device().pick(firstRowY) + double(row) * device().pick(rowPitch)};
}

HeldCard &CardList::addCard(const QuizSummary &quiz)
{
    const QPointF place = placeOf(m_cards.size());
    auto &held = content().add<HeldCard>({.x = place.x(), .y = place.y(), .scale = device().pick(cardScale)}, m_ui,
                                         quiz, m_options);
    m_cards.push_back(&held);
    held.card().event.connect(*this, [this, &held](CardButton button) { cardEvent.emit(held.card(), button); });
    watchPresses(held);
    // The spinner moves along below the last card, into the room that the scroll height leaves at
    // the end.
    m_spinner.setY(place.y() + device().pick(spinnerGap));
    setScrollHeight(place.y() + device().pick(rowPitch) / 2 + roomAtTheEnd);
    return held;
}

void CardList::setAvatars(const QString &authorId, const Path &file)
{
    for (HeldCard *held : m_cards) {
        if (held->card().data.authorId == authorId)
            held->setAvatar(m_ui.pictures().lazyFile(file));
    }
}

// The first row gives 0 and lower rows give negative offsets; the second row on a phone gives 350
// - 1030 = -680.
QPointF CardList::offsetOf(const QuizCard &card) const
{
    return {0, device().pick(firstRowY) - card.parent()->y()};
}

QPointF CardList::offsetOf(std::size_t index) const
{
    return {0, device().pick(firstRowY) - placeOf(index).y()};
}

void CardList::watchPresses(HeldCard &held)
{
    QuizCard &card = held.card();
    held.onPress({.pressed =
                      [this, &card] {
                          // A press held for 200 ms puts the card's buttons away; the release
                          // brings them out again through select.
                          m_holdTimer = after(holdTime, [this, &card] {
                              card.hideButtons();
                              m_selected = nullptr;
                          });
                      },
                  .released =
                      [this, &card] {
                          // The timer goes first, or it would hide the buttons again shortly after
                          // a quick tap.
                          m_holdTimer.cancel();
                          select(card);
                          m_ui.tts.speak(m_ui.text("notif_quiz_title") + ", " + card.data.title);
                      },
                  .cancelled = [this] { m_holdTimer.cancel(); }});
}

void CardList::select(QuizCard &card, bool immediate)
{
    for (HeldCard *other : m_cards) {
        if (&other->card() != &card)
            other->card().hideButtons(immediate);
    }
    card.showButtons(immediate);
    m_selected = &card;
}

void CardList::hideButtons(bool immediate)
{
    for (HeldCard *held : m_cards)
        held->card().hideButtons(immediate);
    m_selected = nullptr;
}

void CardList::showPageSpinner(bool shown)
{
    m_spinner.stopAnimations();
    if (shown)
        m_spinner.start();
    // The spinner keeps turning while it fades out, and stops only when the fade is done.
    m_spinner.fadeTo(
        shown ? 1 : 0, 100ms, shown ? Action() : [this] { m_spinner.stop(); });
}

void CardList::showRefreshing(bool refreshing, std::optional<Millis> darkening)
{
    m_hint.stopAnimations();
    // Without this, a refresh that ends early would still have its hint darkened afterwards.
    m_darkening.cancel();
    if (refreshing) {
        m_hint.animate({.scale = 1, .time = 300ms, .delay = 100ms, .easing = Easing::OutBack});
        if (darkening)
            m_darkening = after(*darkening, [this] { m_hint.setColor(grey(0.4)); });
    } else {
        m_hint.setColor(grey(0.5));
        m_hint.setScale(0.7);
    }
}

void CardList::hold()
{
    setLocked(true);
    input().cancelTouches();
    stop();
}

void CardList::springBack()
{
    constexpr auto pause = 150ms;
    constexpr auto slide = 300ms;
    hold();
    after(pause, [this, slide] { scrollTo(Edge::Top, slide); });
    // This motion moves nothing: it blocks touches for 150 + 300 = 450 ms and unlocks the list
    // when the slide is over.
    animate({.time = pause + slide, .block = true}, [this] { setLocked(false); });
}

} // namespace vindolo
