/*
 * Shows the channel's index of quizzes as a list of cards and keeps both in step with the server.
 * On showing, the scene keeps its list, rebuilds it from the stored index or asks for a new index
 * through checkIndex, whose changed replies are saved and passed to buildList. Moving the list may
 * append a page to m_index and the list alike, and pulling it starts a refresh under a still
 * picture. Both checkIndex and buildList call stopPaging first, so that no page is added to an
 * index or a list it was not requested for.
 */
#include "scenes/myChannel/myChannel.h"

#include "library/storage.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr int pageSize = 10;
constexpr double pagingLead = 6000; // the next page is usually there before the user reaches the end
constexpr auto checkPause = 10s;
constexpr auto tutorialDelay = 500ms;
constexpr auto hintDarkening = 280ms;
constexpr auto pulledRest = 800ms;
constexpr auto backToTop = 300ms;
constexpr PerDevice emptyTextSize{.phone = 42, .tablet = 33};
} // namespace

MyChannelScene::MyChannelScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_emptyText(add<Text>({.x = device().centerX(), .y = 500, .alpha = 0}, ui.text("no_quizzes_created"),
                            TextStyle{Font::Bold, device().pick(emptyTextSize), grey(0.2, 0.5), 520, Align::Center})),
      m_listLayer(add<Group>()),
      m_sheet(add<PublishSheet>({}, ui, app.storage.user())),
      m_activityText(ui.extension.activityText())
{
    addBackdrop();
    m_sheet.visibilityChosen.connect(*this, [this](Visibility visibility) { changeVisibility(visibility); });
    m_sheet.deleteConfirmed.connect(*this, [this] { deleteQuiz(); });
    // m_sheetCard is empty when its card has gone, for instance because the list was rebuilt while
    // the sheet was open.
    m_sheet.showCards.connect(*this, [this] {
        if (!m_sheetCard)
            return;
        m_list->select(*m_sheetCard);
        m_list->settle();
    });
}

MyChannelScene::~MyChannelScene()
{
    // A check still on its way ends with the scene, and its reply will not bring the indicator's text back. When the
    // whole application ends, the text may be gone before the scene.
    if (Text *text = m_activityText; text && m_isLoading)
        text->setVisible(true);
}

void MyChannelScene::willShow()
{
    Storage &storage = app.storage;
    storage.currentQuizId.clear();
    storage.currentQuizData.reset();
    app.gui.hideButtonBar();
    app.gui.setHeadline(ui.text("my_quizzes"));
    m_shouldPublish = params<ChannelParams>() ? params<ChannelParams>()->shouldPublish : QString();

    // A quiz waiting to be presented forces a rebuild even if the list is up to date, since
    // presentPublished runs at the end of buildList.
    if (m_list && !storage.updateChannelIndex && m_shouldPublish.isEmpty())
        return;
    m_index = storage.updateChannelIndex ? std::nullopt : storage.loadIndex();
    if (m_index)
        return buildList(m_list ? m_list->offset().y() : 0);

    if (m_list)
        m_list->remove();
    m_emptyText.setAlpha(0);
    // The request belongs to the scene and not to its time on screen, so the reply may come after
    // the user has left. The list is then built all the same, but the indicator, which other
    // scenes share, is left alone.
    checkIndex(std::nullopt, [this] {
        if (!isCurrent())
            return;
        ui.extension.setActivityIndicator(false);
        offerTutorial();
    });
}

void MyChannelScene::didShow()
{
    ui.extension.removeScenes({Screen::New, Screen::QuestionStats, Screen::QuizStats});
    // The check begun in willShow may still be running, and its callback then offers the tutorial.
    // If it ended during the scene change, offerTutorial turned back because of isChanging, and
    // this call makes up for it.
    if (!m_index && m_isLoading)
        ui.extension.setActivityIndicator(true);
    else
        offerTutorial();
}

void MyChannelScene::willHide()
{
    // A check that ends after the scene has been left may still build the list, and must not
    // present a quiz then.
    m_shouldPublish.clear();
    if (m_isLoading)
        ui.extension.setActivityIndicator(false);
}

void MyChannelScene::didHide()
{
    m_sheet.close();
}

void MyChannelScene::setLoading(bool loading)
{
    m_isLoading = loading;
    if (m_list)
        m_list->loading = loading;
}

// done runs after every reply, also a failed or unchanged one, and after any rebuild, so m_list
// may be a new list or still missing there. A failed reply leaves updateChannelIndex and
// m_lastCheck alone, so neither the next showing nor a pull takes it for a completed check.
void MyChannelScene::checkIndex(const std::optional<QuizIndexPage> &old, Action done)
{
    stopPaging();
    setLoading(true);
    // A check shows the bare indicator: how much of a first page has arrived says nothing worth reading.
    ui.extension.activityText().setVisible(false);
    app.ws.channel.updateIndex(old, *this,
                               [this, done = std::move(done)](const std::optional<ws::IndexUpdate> &update) {
                                   ui.extension.activityText().setVisible(true);
                                   setLoading(false);
                                   if (update) {
                                       app.storage.updateChannelIndex = false;
                                       m_lastCheck = clock().now();
                                   }
                                   if (update && update->changed) {
                                       m_index = update->page;
                                       app.storage.saveIndex(*m_index);
                                       buildList();
                                   }
                                   done();
                               });
}

// m_index must be set. Everything on the list layer goes, so references to the former cards end
// here.
void MyChannelScene::buildList(double offset)
{
    stopPaging();
    m_listLayer.clear();
    const CardOptions cards{.buttons = {CardButton::Publish, CardButton::Share, CardButton::Edit},
                            .statsEnabled = true};
    m_list = m_listLayer.add<CardList>({}, ui, CardListStyle{.friction = 0.97, .maxVelocity = 10, .cards = cards});
    for (QuizSummary &entry : m_index->page) {
        addCard(entry);
        entry.shouldUpdate = false;
    }
    // Offsets run from 0 at the top down to endOffset. An old offset of -900 becomes -700 if the
    // list now ends there.
    m_list->setOffset({0, std::clamp(offset, m_list->endOffset().y(), 0.0)});
    m_emptyText.stopAnimations();
    m_emptyText.fadeTo(m_index->page.empty() ? 1 : 0, m_index->page.empty() ? 150ms : 0ms);

    // Connected after the list has been placed, so that setOffset above does not reach
    // loadMoreIfDue.
    m_list->cardEvent.connect(*this, [this](QuizCard &card, CardButton button) { act(card, button); });
    m_list->moved.connect(*this, [this] { loadMoreIfDue(); });
    m_list->pulled.connect(*this, [this] {
        // A pull up to 10 s after the last answered check only springs back. Before any answer
        // m_lastCheck is empty, and the pull refreshes.
        if (m_lastCheck && clock().now() - *m_lastCheck <= checkPause)
            m_list->springBack();
        else
            refreshChannel(false);
    });
    if (!m_shouldPublish.isEmpty())
        presentPublished();
}

void MyChannelScene::addCard(const QuizSummary &quiz)
{
    HeldCard &held = m_list->addCard(quiz);
    const Path file = avatarFile(quiz.authorId);
    const bool isOwn = quiz.authorId == app.storage.user().id;
    held.setAvatar(ui.pictures().lazyFile(isOwn ? app.storage.avatar.value_or(file) : file));
    if (!quiz.displayAuthor.avatarUri.isEmpty())
        app.ws.avatar.saveImage(quiz.authorId, quiz.displayAuthor.avatarUri, false, *this,
                                [this, file, author = quiz.authorId](bool) {
                                    // By now the list may have been rebuilt, so the picture goes
                                    // to whichever list stands, and to all of this author's cards
                                    // at once.
                                    if (m_list)
                                        m_list->setAvatars(author, file);
                                });
}

void MyChannelScene::stopPaging()
{
    m_paging.release();
    if (std::exchange(m_isPaging, false) && m_list)
        m_list->showPageSpinner(false);
}

void MyChannelScene::loadMoreIfDue()
{
    // What lies below the window's top edge: at offset -1000, with the end at -5000 and a height
    // of 1000, it is 5000, and a page is due. With the end at -9000 it is 9000, and paging waits.
    const double below = m_list->offset().y() - m_list->endOffset().y() + m_list->height();
    if (!m_index || m_isLoading || m_isPaging || below >= pagingLead
        || std::ssize(m_index->page) >= m_index->totalCount)
        return;
    m_list->showPageSpinner(true);
    m_isPaging = true;
    // With 20 entries this asks for page 2. With 19, after a deletion, it asks for page 1 again,
    // and the entries already held are skipped below.
    app.ws.channel.getIndex(int(m_index->page.size()) / pageSize, pageSize, m_paging,
                            [this](const std::optional<QuizIndexPage> &reply) {
                                stopPaging();
                                if (!reply)
                                    return;
                                const std::size_t before = m_index->page.size();
                                for (const QuizSummary &entry : reply->page) {
                                    // After an insertion or a deletion the pages no longer line up with what the list
                                    // holds.
                                    if (std::ranges::count(m_index->page, entry.id, &QuizSummary::id) > 0)
                                        continue;
                                    m_index->page.push_back(entry);
                                    addCard(entry);
                                }
                                // A page without new entries sets the total to the number held.
                                // Otherwise the list would stay short of its total and request the
                                // same page at each movement.
                                m_index->totalCount = m_index->page.size() > before ? reply->totalCount : int(before);
                                app.storage.saveIndex(*m_index);
                            });
}

void MyChannelScene::refreshChannel(bool forgetIndex)
{
    if (m_list) {
        m_list->hold();
        m_list->hideButtons(true);
        m_list->showRefreshing(true, hintDarkening);
        // The pulled list rests a moment, so that the user sees what the pull has started.
        m_list->after(pulledRest, [list = m_list.get()] { list->scrollTo(Edge::Top, backToTop); });
    }
    // The pulled list is back at the top 800 + 300 = 1100 ms from now. If the reply comes after
    // 200 ms, the callback below runs at 500 ms and unlocks the list 600 ms later; after a slow
    // reply the wait is 0.
    const Millis restEnds = clock().now() + pulledRest + backToTop;
    coverWithSnapshot();
    ui.extension.setActivityIndicator(true);
    checkIndex(forgetIndex ? std::nullopt : m_index, [this, restEnds] {
        after(300ms, [this, restEnds] {
            removeSnapshot();
            ui.extension.setActivityIndicator(false);
            if (!m_list)
                return;
            m_list->showRefreshing(false);
            // Let loose earlier, a list that is still pulled down would spring back on its own.
            m_list->after(std::max(restEnds - clock().now(), 0ms), [list = m_list.get()] { list->setLocked(false); });
        });
    });
}

void MyChannelScene::coverWithSnapshot()
{
    // Without this, a second picture would replace the reference to the first, which would then
    // stay over the scene.
    removeSnapshot();
    // Of the scene alone, since the header and the indicator lie over it anyway.
    m_snapshot = stage().coverWithStill(*this, black);
}

void MyChannelScene::removeSnapshot()
{
    if (m_snapshot)
        m_snapshot->remove();
}

void MyChannelScene::offerTutorial()
{
    if (device().isAndroid() || device().isDesktop() || ui.engine.scenes.isChanging())
        return;
    clock().after(tutorialDelay, whileShown(), [this] {
        // Looked at only after the delay, since cards may have arrived meanwhile. Without a list,
        // as after a failed first check, nothing shows that the channel is empty, so no offer is
        // made.
        if (!m_list || !m_list->cards().empty() || app.storage.data.tutorial)
            return;
        ui.dialogs.confirm("create_quiz", "view_tutorial", {"no", "yes"}, whileShown(), [this] {
            app.storage.data.tutorial = true;
            ui.extension.gotoScene(Screen::Tutorial, slideRight());
        });
    });
}

} // namespace vindolo
