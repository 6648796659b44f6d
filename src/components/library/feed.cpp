/*
 * Loads quizzes page by page into a card list and tells its owner about card presses and finished
 * loads. `load` starts over with page 0, and `showFirstPage` builds a new list whose signals lead
 * to `loadNextPage` and `refresh`. Requests for pages and their delayed handling belong to
 * `m_load`, so a new `load` discards them. A refresh does not fetch anything itself but emits
 * `refreshDue`, upon which the owner calls `load`.
 */
#include "components/library/feed.h"

#include "data/fileNames.h"
#include "data/publication.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr PerDevice pageSize{.phone = 10, .tablet = 20};
constexpr PerDevice friction{.phone = 0.95, .tablet = 0.93};
constexpr PerDevice emptyTextSize{.phone = 45, .tablet = 37};
constexpr auto refreshPause = 10s;
constexpr auto refreshStep = 1000ms;
} // namespace

void dropUnpublished(QuizIndexPage &reply, qint64 nowSeconds)
{
    reply.totalCount -= int(
        std::erase_if(reply.page, [=](const QuizSummary &quiz) { return !isInPublicationWindow(quiz, nowSeconds); }));
}

LibraryFeed::LibraryFeed(Group &parent, Ui &ui, ws::Client &client, double top, Millis replyDelay)
    : Group(parent),
      m_ui(ui),
      m_client(client),
      m_top(top),
      m_replyDelay(replyDelay),
      m_emptyText(add<Text>({.x = device().centerX(), .y = 500, .alpha = 0}, ui.text("no_quizzes_found"),
                            TextStyle{Font::Bold, device().pick(emptyTextSize), grey(0.2, 0.5), 700, Align::Center}))
{}

void LibraryFeed::setLoading(bool loading)
{
    m_isLoading = loading;
    if (m_list)
        m_list->loading = loading;
}

void LibraryFeed::load(ws::LibraryQuery query)
{
    m_query = std::move(query);
    m_query.page = 0;
    m_query.perPage = int(device().pick(pageSize));
    // Without this a late reply to the former query could still replace the new list.
    m_load.release();
    setLoading(true);
    hideEmptyText();
    // During a refresh the old cards stay visible until `showFirstPage` swaps the lists.
    if (m_list && !m_isRefreshing)
        m_list->remove();
    m_client.library.getIndex(m_query, m_load, [this](const std::optional<QuizIndexPage> &reply) {
        clock().after(m_replyDelay, m_load, [this, reply] { showFirstPage(reply); });
    });
}

void LibraryFeed::showFirstPage(std::optional<QuizIndexPage> reply)
{
    if (m_list)
        m_list->remove();
    // After a failure there is no list, and the text for an empty result appears instead.
    if (reply) {
        dropUnpublished(*reply, clock().epochSeconds());
        // Already lowered by the dropped entries: of 35 quizzes with 2 of the first 10 dropped, 33
        // remain, and 8 cards are shown.
        m_totalCount = reply->totalCount;
        const CardOptions cards{.buttons = {CardButton::Scores, CardButton::Share, CardButton::Play},
                                .showsStars = true,
                                .touchableAuthor = true};
        m_list =
            add<CardList>({}, m_ui, CardListStyle{.top = m_top, .friction = device().pick(friction), .cards = cards});
        // Emits a copy of the card's data, which stays valid even if a listener makes the list go
        // away.
        m_list->cardEvent.connect(
            *this, [this](QuizCard &card, CardButton button) { cardEvent.emit(QuizSummary(card.data), button); });
        m_list->endReached.connect(*this, [this] { loadNextPage(); });
        m_list->pulled.connect(*this, [this] { refresh(); });
        addCards(*reply);
    }
    setLoading(false);
    m_emptyText.stopAnimations();
    m_emptyText.fadeTo(!reply || reply->page.empty() ? 1 : 0, 150ms);
    loaded.emit();
}

void LibraryFeed::addCards(const QuizIndexPage &reply)
{
    for (const QuizSummary &quiz : reply.page) {
        HeldCard &held = m_list->addCard(quiz);
        loadAvatar(held);
    }
}

void LibraryFeed::loadAvatar(HeldCard &held)
{
    const QuizSummary &quiz = held.card().data;
    const Path file = avatarFile(quiz.authorId);
    const Picture stored = quiz.displayAuthor.avatarUri.isEmpty() ? Picture() : m_ui.pictures().lazyFile(file);
    held.setAvatar(stored);
    if (stored || quiz.displayAuthor.avatarUri.isEmpty())
        return;
    // Owned by the feed and not by `m_load`, so a new `load` doesn't cancel the download. By the
    // time it ends the list may be gone or be another one, hence the check and the search by
    // author.
    m_client.avatar.saveImage(quiz.authorId, quiz.displayAuthor.avatarUri, false, *this,
                              [this, file, author = quiz.authorId](bool) {
                                  if (m_list)
                                      m_list->setAvatars(author, file);
                              });
}

void LibraryFeed::loadNextPage()
{
    // Cards and total both leave out dropped entries, so they can meet. With 8 cards of 33, a
    // further page of 10 that loses 1 leads to 17 cards of 32.
    if (m_isLoading || std::ssize(m_list->cards()) >= m_totalCount)
        return;
    setLoading(true);
    ++m_query.page;
    m_list->showPageSpinner(true);
    m_list->setLocked(true);
    m_ui.extension.block(true);
    m_client.library.getIndex(m_query, m_load, [this](std::optional<QuizIndexPage> reply) {
        clock().after(100ms, m_load, [this, reply]() mutable {
            if (reply) {
                const int before = reply->totalCount;
                dropUnpublished(*reply, clock().epochSeconds());
                // Only the number of dropped entries is used; the reply's own total would count
                // those of earlier pages again.
                m_totalCount -= before - reply->totalCount;
                addCards(*reply);
            } else {
                // Takes the step back after a failure, so that the next attempt asks for the same
                // page and skips none.
                --m_query.page;
            }
            m_list->showPageSpinner(false);
        });
        // Scrolling and input are released half a second after the cards were added, and also
        // after a failed reply.
        clock().after(600ms, m_load, [this] {
            m_list->setLocked(false);
            m_ui.extension.block(false);
            setLoading(false);
        });
    });
}

void LibraryFeed::refresh()
{
    // A pull within 10 s of the last refresh only lets the list spring back. The first pull has no
    // earlier time to compare with and goes through.
    if (m_isRefreshing || (m_lastRefresh && clock().now() - *m_lastRefresh <= refreshPause))
        return m_list->springBack();
    m_lastRefresh = clock().now();
    m_isRefreshing = true;
    m_ui.extension.block(true);
    m_list->hold();
    m_list->showRefreshing(true);
    after(refreshStep, [this] { refreshDue.emit(); });
    // `m_isRefreshing` must outlast `refreshDue`, since `load` checks it to spare the old list.
    // The block ends after these two seconds whether or not the reply has come.
    after(2 * refreshStep, [this] {
        if (m_list)
            m_list->showRefreshing(false);
        m_ui.extension.setActivityIndicator(false);
        m_isRefreshing = false;
        m_ui.extension.block(false);
    });
}

} // namespace vindolo
