/*
 * Shows the stored walls as a list and rebuilds that list whenever the store has changed
 * underneath it. m_updatePending records that a rebuild is due; it stays set while the scene is
 * hidden, a reply is being written or the screen is busy, and buildWallList() clears it. Deletions
 * change the local store at once and tell the web service in the background. Replies block the
 * screen until they are settled, and the text of a failed one is remembered so that the next try
 * does not send it twice.
 */
#include "scenes/notifications.h"

#include "components/quizOpener.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr PerDevice emptyTextSize{.phone = 45, .tablet = 37};
constexpr auto fadeOutTime = 100ms;
constexpr auto fadeInTime = 150ms;
constexpr auto clearedFadeInDelay = 100ms; // a moment of an empty screen after the bin has sounded
constexpr auto refreshTime = 1500ms;
constexpr auto retryDelay = 250ms;
constexpr auto barDelay = 1000ms;
} // namespace

NotificationsScene::NotificationsScene(Group &parent, Context &context)
    : AppScene(parent, context),
      m_emptyText(add<Text>(
          {.x = device().centerX(), .y = 500, .alpha = 0}, ui.text("no_notifications_found"),
          TextStyle{
              .font = Font::Bold, .size = device().pick(emptyTextSize), .color = grey(0.2, 0.5), .maxWidth = 760}))
{
    addBackdrop();
}

void NotificationsScene::willShow()
{
    app.storage.notifications.updateBadge(0);
    app.gui.hideButtonBar();
    // The list from the last visit is kept unless a rebuild is due or the user came from the menu.
    if (m_list && !m_updatePending && !params<FromMenu>())
        return;
    buildWallList();
    app.gui.setHeadline(ui.text("notifications"));
    app.ws.push.updateMessages(*this);
}

void NotificationsScene::didShow()
{
    // The exchange sets the flag and returns its former value, so the question is put once and not
    // on each visit.
    if (!std::exchange(app.storage.notifications.askedForPermission, true))
        app.ws.push.askForPermission(false);
    onMenu([this](const MenuEvent &event) {
        if (event.kind == MenuEvent::Kind::UpdateWalls)
            refreshWalls();
        else if (event.kind == MenuEvent::Kind::WillShow)
            m_list->closeCompose();
    });
    onButton(bar::del, [this] {
        const Alert question{.title = ui.text("alert_notice"),
                             .message = ui.text("alert_delete_notification"),
                             .buttons = {ui.text("clear_all"), ui.text("ok")},
                             .cancelButton = 1,
                             .defaultButton = 1}; // Return only closes the notice; clearing takes a tap
        ui.engine.alerts.show(question, whileShown(), [this](int button) {
            // Button 0 is "clear_all"; any other answer leaves the walls alone.
            if (button == 0)
                deleteAllWalls();
        });
    });
    app.gui.setButtonLabels(bar::none, bar::none, bar::del);
    clock().after(barDelay, whileShown(), [this] { app.gui.showButtonBar(); });
}

// Closing compose mode can itself call refreshWalls() and start a timer, so the timers are
// cancelled after it. A refresh cut short here is not lost: m_updatePending is still set, and the
// next willShow() rebuilds. The indicator is taken down just when a refresh of this scene had put
// it up.
void NotificationsScene::willHide()
{
    m_list->closeCompose();
    m_retry.cancel();
    m_refresh.cancel();
    if (std::exchange(m_isUpdating, false))
        ui.extension.setActivityIndicator(false);
}

void NotificationsScene::didHide()
{
    app.storage.notifications.removeNewMarks();
}

// Replaces the list by a new one made from the store. The connections are tied to the list, so
// they are made again for each one.
void NotificationsScene::buildWallList()
{
    m_updatePending = false;
    if (m_list)
        m_list->remove();
    m_list = add<WallList>({}, ui, app.storage.notifications.data, app.storage.user().id);
    // Follows the making of the list, which is thus built from data that still carries the marks.
    app.storage.notifications.removeNewMarks();
    showEmptyText();

    m_list->playChosen.connect(*m_list, [this](WallCard &card) { openWallQuiz(card); });
    m_list->resultChosen.connect(*m_list, [this](const WallCard &card, const BattleResult &result) {
        // A result may name its own quiz; without one, the quiz of the wall counts.
        const QString &quizId = result.custom.quizId.isEmpty() ? card.wall().custom.quizId : result.custom.quizId;
        app.opener.openSessionResult(quizId, result.quizSessionId, Screen::Notifications);
    });
    m_list->sendChosen.connect(*m_list, [this](WallCard &card, const QString &text) { sendWallReply(card, text); });
    m_list->wallDeleted.connect(*m_list, [this](const QString &id) { deleteWall(id); });
    // Makes up for a refresh that was put off while the user was writing.
    m_list->composeClosed.connect(*m_list, [this] {
        if (m_updatePending)
            refreshWalls();
    });
}

void NotificationsScene::showEmptyText()
{
    // Ends a fade still running, which could otherwise work against the new one.
    m_emptyText.stopAnimations();
    m_emptyText.fadeTo(m_list->isEmpty() ? 1 : 0, 200ms);
}

// Swaps the list for a fresh one under an indicator. The flag is set before the early returns, so
// each leaves the rebuild noted: for willShow() when the scene is hidden, for composeClosed while
// a reply is written, or for the refresh already running. Undisturbed, the old list fades until
// 100 ms, the indicator stands until 1600 ms, and the new list then takes 150 ms to appear.
void NotificationsScene::refreshWalls()
{
    m_updatePending = true;
    m_retry.cancel();
    if (!isCurrent() || m_list->isComposing() || m_refresh.isActive())
        return;
    // Whatever holds the indicator or the blocker now would lose it, or its card.
    if (!ui.extension.canChangeScene()) {
        // Tries again every 250 ms until the screen is free. The flag is checked because a rebuild
        // in the meantime makes the retry needless.
        m_retry = after(retryDelay, [this] {
            if (m_updatePending)
                refreshWalls();
        });
        return;
    }
    input().cancelTouches();
    m_list->animate({.alpha = 0, .time = fadeOutTime, .block = true});
    m_refresh = after(fadeOutTime, [this] {
        ui.extension.setActivityIndicator(true, {.text = ui.text("updating"), .dim = 0.35});
        m_isUpdating = true;
        // The same handle holds the second wait, so that one cancel in willHide() stops the
        // refresh in either phase.
        m_refresh = after(refreshTime, [this] {
            buildWallList();
            m_list->setAlpha(0);
            m_list->fadeTo(1, fadeInTime);
            m_isUpdating = false;
            ui.extension.setActivityIndicator(false);
        });
    });
}

void NotificationsScene::deleteWall(const QString &id)
{
    app.ws.push.remove(id, app.ws.background, {});
    Notifications &store = app.storage.notifications;
    // The store removes by position, which is the distance from the start: the third wall gives 2.
    store.remove(int(std::ranges::find(store.data, id, &Wall::id) - store.data.begin()));
    store.save(app.storage.user().id);
    showEmptyText();
}

// The store is emptied before the fade, so the list built at its end is an empty one and the text
// for no notifications comes up with it.
void NotificationsScene::deleteAllWalls()
{
    app.ws.push.removeAll(app.ws.background, {});
    app.storage.notifications.clearAll();
    app.storage.notifications.save(app.storage.user().id);
    m_list->animate({.alpha = 0, .time = fadeOutTime, .block = true}, [this] {
        buildWallList();
        m_list->setAlpha(0);
        ui.sfx.play(Sound::thrash);
        m_list->animate({.alpha = 1, .time = fadeInTime, .delay = clearedFadeInDelay, .block = true});
    });
}

void NotificationsScene::openWallQuiz(WallCard &card)
{
    const Wall &wall = card.wall();
    std::vector<Wall> &stored = app.storage.notifications.data;
    // The mark goes to the stored wall, from which the next list is built. A wall without a quiz
    // is marked as well, but opens nothing.
    if (const auto entry = std::ranges::find(stored, wall.id, &Wall::id); entry != stored.end())
        entry->opened = true;
    if (wall.custom.quizId.isEmpty())
        return;
    // Makes willShow() rebuild the list on the way back, since the kept one predates the mark.
    m_updatePending = true;
    app.opener.open({.from = Opening::From::Notifications,
                     .quizId = wall.custom.quizId,
                     .battleId = wall.custom.battleId,
                     .failed = card.guard([&card] { card.offerPlayAgain(); })});
}

// Sends a reply unless it is blank or there is no connection. If an earlier reply to this wall
// failed with a different text, the web service is first asked whether that one arrived. Say "Hi"
// failed: "Hi" again is sent straight away, while "Hello" waits for the answer about "Hi".
void NotificationsScene::sendWallReply(WallCard &card, const QString &text)
{
    if (utils::isBlank(text))
        return;
    if (!ui.reachability.hasConnection)
        return ui.dialogs.alert("alert_no_connection", "alert_check_connection_try_again");

    const QString name = app.storage.user().displayName;
    const WallPost post{.id = card.wall().id,
                        .message = text,
                        .pushMessage = name + ' ' + ui.text("sent_you_a_message"),
                        .pushTitle = "Vindolo"};
    // From here on the card and the screen are held. Each way out must release both, here or in
    // deliverWallReply().
    card.setSending(true);
    ui.extension.block(true);
    app.ws.startAction(card);
    const auto unsettled = m_unsettledReplies.find(card.wall().id);
    if (unsettled == m_unsettledReplies.end() || unsettled->second == text)
        return deliverWallReply(card, post); // the same request again, which the frame sends with the same key
    findLostReply(card, unsettled->second, [this, &card, post](std::optional<bool> hasArrived) {
        // The optional has three outcomes. An empty one does not equal false, so an unknown fate
        // sends nothing and falls through to the alert below; the unsettled entry then stays for
        // the next try.
        if (hasArrived == false)
            return deliverWallReply(card, post);
        card.setSending(false);
        ui.extension.block(false);
        if (!hasArrived)
            return alertUndelivered();
        m_unsettledReplies.erase(card.wall().id);
        ui.dialogs.alert("alert_notice", "reply_arrived_before");
    });
}

/// A reply that could not be sent may have reached the friend all the same, when only the answer was lost. Then it
/// shows, and a changed one waits for the user, who would otherwise send two. Nothing when that cannot be told.
void NotificationsScene::findLostReply(WallCard &card, const QString &reply,
                                       const std::function<void(std::optional<bool>)> &found)
{
    const QString name = app.storage.user().displayName;
    // The answer comes later, so the callback holds copies of the text and of found. The text
    // passed in is a reference into m_unsettledReplies, whose entry may be gone by then.
    app.ws.push.getMessages(
        card.wall().updatedAt, card, [&card, reply, name, found](const std::optional<std::vector<Wall>> &walls) {
            if (!walls)
                return found(std::nullopt);
            const auto isReply = [&](const WallMessage &message) { return message.message == reply; };
            // The reply counts as arrived when this very wall holds a message with exactly its
            // text.
            const bool hasArrived = std::ranges::any_of(*walls, [&](const Wall &wall) {
                return wall.id == card.wall().id && std::ranges::any_of(wall.messages, isReply);
            });
            if (hasArrived)
                card.addMessage(name, reply);
            found(hasArrived);
        });
}

void NotificationsScene::alertUndelivered()
{
    ui.dialogs.alertText("warning", ui.text("message_delivery_failed") + ' ' + ui.text("please_try_again_later"));
}

void NotificationsScene::deliverWallReply(WallCard &card, const WallPost &post)
{
    const QString name = app.storage.user().displayName;
    app.ws.push.send(WallAction::Notify, post, card, [this, &card, name, text = post.message](bool isDelivered) {
        card.setSending(false);
        ui.extension.block(false);
        if (!isDelivered) {
            // Remembered by wall, so that sendWallReply() can tell a repeated text from a changed
            // one.
            m_unsettledReplies[card.wall().id] = text;
            return alertUndelivered();
        }
        m_unsettledReplies.erase(card.wall().id);
        // With a rebuild due, this starts the refresh through composeClosed, for which the block
        // has to be lifted already. The flag is still set in the check below, as it is cleared
        // only by the rebuild itself.
        m_list->closeCompose();
        if (m_updatePending) // the rebuild that follows compose mode should find the reply in the store
            app.ws.push.updateMessages(*this);
        else
            card.addMessage(name, text);
    });
}

} // namespace vindolo
