/*
 * Runs the loading behind the start-up cover as a chain of callbacks. After the cover is up, a
 * guest finishes at once, a stored index leads straight to the messages, and otherwise the index,
 * its card pictures, the friends and the messages are fetched one after another. The requests run
 * for m_run, so releasing that owner calls off whatever is under way. The chain ends in finish,
 * which hands over to the callback given to init.
 */
#include "ws/preload.h"

#include "ws/client.h"
#include "ws/frame.h"

namespace vindolo::ws {

namespace {
constexpr int quizzesFetched = 20;
/// So few pictures are not worth counting on screen.
constexpr size_t mostCardsUncounted = 3;
} // namespace

Preload::Preload(Frame &frame, Client &client) : m_frame(frame), m_client(client)
{
    // With the run released, finish is not reached, and m_done stays uncalled until the next init
    // replaces it.
    frame.leavingForSignIn.connect(m_owner, [this] { m_run.release(); });
}

void Preload::init(Owner &owner, const Action &done)
{
    // A new init calls off the run before it, so two chains cannot end in the same m_done.
    m_run.release();
    m_done = whileAlive(owner, done);
    if (auto &user = m_frame.storage.data.user)
        user->isGuest = user->providedId.startsWith("guest");
    m_frame.ui.extension.showCover(m_run, [this] { covered(); });
    m_frame.ui.extension.loadScene(Screen::Library);
}

void Preload::covered()
{
    Storage &storage = m_frame.storage;
    Extension &extension = m_frame.ui.extension;
    extension.activityToFront();
    extension.setActivityIndicator(true, {.alignLeft = m_frame.ui.device.isDesktop()});
    if (storage.user().isGuest) {
        clearActivityText();
        storage.updateChannelIndex = false;
        return finish();
    }

    const auto afterStylesheets = [this, &storage, hasIndex = storage.loadIndex().has_value()] {
        if (!hasIndex)
            return fetchChannel();
        // A stored index is shown as it is, unless a sign-in has asked for a check: that one is made when the channel
        // shows, so that what others did meanwhile (plays, ratings) reaches it without a pull.
        clearActivityText();
        storage.notifications.load(storage.user().id);
        fetchMessages([this] { finish(); });
    };
    if (initStylesheets)
        initStylesheets(m_run, afterStylesheets);
    else
        afterStylesheets();
}

void Preload::fetchChannel()
{
    m_frame.showActivity(m_frame.ui.text("getting_quizzes"));
    m_client.channel.getIndex(0, quizzesFetched, m_run, [this](std::optional<QuizIndexPage> index) {
        if (index)
            fetchCards(std::move(*index));
        else
            fetchFriends();
    });
}

void Preload::fetchCards(QuizIndexPage index)
{
    std::vector<DownloadItem> cards;
    for (QuizSummary &entry : index.page) {
        const DownloadItem card{entry.thumbnailUri, cardFile(entry.thumbnailUri)};
        // The exchange comes first so that the flag is cleared even when the file is missing as
        // well; the index is then saved without it.
        const bool isStale = std::exchange(entry.shouldUpdate, false) || !m_frame.storage.exists(card.file);
        // Entries that share a picture download it once.
        if (isStale && !card.address.isEmpty() && std::ranges::count(cards, card) == 0)
            cards.push_back(card);
    }

    // Four cards start at "0/4"; with three the text from fetchChannel stays.
    const auto showCount = [this, total = cards.size()](int count) {
        if (total > mostCardsUncounted)
            m_frame.showActivity(m_frame.ui.text("downloading_images") + QString(" %1/%2").arg(count).arg(total));
    };
    // The result is ignored, so the index is kept even if a picture failed; its missing file makes
    // the card stale at the next fetch.
    const auto keepIndex = [this, index](bool) {
        m_frame.storage.saveIndex(index);
        m_frame.storage.updateChannelIndex = false;
        m_frame.storage.updateQuizIndex = true;
        clearActivityText();
        fetchFriends();
    };
    showCount(0);
    m_client.download.files(cards, m_run, keepIndex, showCount);
}

void Preload::fetchFriends()
{
    m_client.friends.get(m_run, [this](std::optional<std::vector<Friend>> friends) {
        m_frame.storage.friends = std::move(friends);
        fetchMessages([this] { m_client.friends.addFbFriends(m_run, [this] { finish(); }); });
    });
}

void Preload::fetchMessages(const Action &next)
{
    m_client.push.updateMessages(m_run, [this, next](bool) {
        sidePanelsDue.emit();
        next();
    });
}

void Preload::finish()
{
    // m_done is emptied before the call, so a callback that starts init again keeps its new one.
    tell(std::exchange(m_done, {}));
}

void Preload::clearActivityText()
{
    m_frame.showActivity("");
    m_frame.ui.extension.activityText().setVisible(true);
}

} // namespace vindolo::ws
