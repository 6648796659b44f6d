/*
 * Registers the device for push notifications and keeps the stored walls up to date. A
 * notification for the signed-in user, or a call to updateMessages, starts a fetch; its walls are
 * merged into the notification store and saved, and their senders go to Friends before the waiting
 * callers are answered. m_fetchingFor names the user of the fetch under way, and m_waiting
 * collects the callers who share it. Tokens and notifications from the platform arrive only after
 * init.
 */
#include "ws/push.h"

#include "ws/frame.h"
#include "ws/friends.h"

namespace vindolo::ws {

namespace {
/// No wall is older than this.
constexpr Timestamp beginningOfWalls = 1447072403000;
constexpr auto badgeDelay = 1000ms;
constexpr auto badgeLinger = 4000ms;
} // namespace

void Push::init()
{
    PushDelivery &delivery = m_frame.ui.engine.push;
    delivery.registered.connect(m_owner, [this](const QString &token) {
        m_frame.storage.data.pushToken = token;
        // On Android a new token is only stored here; it goes out with the next registerDevice.
        if (!m_frame.ui.device.isAndroid())
            sendDeviceToken();
    });
    delivery.received.connect(m_owner, [this](const PushNotification &notification) { notified(notification); });
    delivery.listen(m_frame.storage.data.pushToken);
}

void Push::registerDevice()
{
    if (m_frame.storage.data.pushToken.isEmpty())
        m_frame.ui.engine.push.registerDevice();
    else
        sendDeviceToken();
}

void Push::askForPermission(bool force)
{
    if (m_frame.storage.user().isGuest)
        return;
    if (force)
        return registerDevice();
    // The dialog is for iOS without a stored token; elsewhere the call does nothing unless forced.
    if (!m_frame.ui.device.isIos() || !m_frame.storage.data.pushToken.isEmpty())
        return;
    Dialogs &dialogs = m_frame.ui.dialogs;
    dialogs.confirm("notifications", "allow_notifications", {"cancel", "allow"}, m_owner, [&dialogs] {
        dialogs.askForAccess(dialogs.canOpenSettings() ? "allow_notifications_instructions_ios>8"
                                                       : "allow_notifications_instructions_ios<8");
    });
}

void Push::sendDeviceToken()
{
    Storage &storage = m_frame.storage;
    // pushAssigned keeps a user who is registered already from being sent again.
    if (!storage.isSignedIn() || storage.user().pushAssigned)
        return;
    const Device &device = m_frame.ui.device;
    m_frame.post("users/device_token/{}.json", {storage.data.pushToken})
        .body({{"token", storage.data.pushToken},
               {"allow_push", true},
               {"device_type", device.isAndroid() ? "android" : "ios_prod"},
               {"device_id", device.id}})
        .report(Report::Silent)
        .send(m_owner, [&storage, userId = storage.user().id](bool isRegistered) {
            // Another user may have signed in meanwhile, and the flag must not land on that
            // account.
            if (isRegistered && storage.data.user && storage.user().id == userId)
                storage.data.user->pushAssigned = true;
        });
}

void Push::notified(const PushNotification &notification)
{
    const WallCustom custom = fromJson<WallCustom>(notification.custom).value_or(WallCustom());
    // A notification for the signed-in user only triggers a fetch. One for another user is shown
    // as an alert that names them and asks for a sign-in, as their walls cannot be fetched now.
    if (m_frame.storage.isSignedIn() && custom.userId == m_frame.storage.user().id)
        return updateMessages(m_owner);
    if (custom.userName.isEmpty() || notification.alert.isEmpty())
        return;
    Ui &ui = m_frame.ui;
    ui.dialogs.alertText("alert_notice", ui.text("message_for") + ' ' + custom.userName + ". " + notification.alert
                                             + ' ' + ui.text("please_sign_in_to_view"));
}

void Push::send(WallAction kind, const WallPost &post, Owner &owner, const Done &done)
{
    Request request = kind == WallAction::Notify ? m_frame.post("walls/{}/message.json", {post.id})
                                                 : m_frame.post("walls/{}.json", {spell(kind)});
    request.body(toJson(post)).report(Report::Silent).send(owner, done);
}

void Push::remove(const QString &wallId, Owner &owner, const Done &done)
{
    m_frame.remove("walls/{}/user.json", {wallId}).report(Report::Silent).send(owner, done);
}

void Push::removeAll(Owner &owner, const Done &done)
{
    m_frame.remove("walls/user.json").report(Report::Silent).send(owner, done);
}

void Push::getMessages(Timestamp fromTime, Owner &owner, const Reply<std::vector<Wall>> &done)
{
    m_frame.get("walls.json").token().query("from_time", fromTime).report(Report::Silent).send(owner, done);
}

void Push::updateMessages(Owner &owner, const Done &done)
{
    Storage &storage = m_frame.storage;
    if (storage.user().id.isEmpty())
        return tell(done, false);
    // Queued before the check below, so that a caller who joins a running fetch is answered along
    // with it.
    m_waiting.push_back(whileAlive(owner, done));
    const QString userId = storage.user().id;
    if (m_fetchingFor == userId)
        return;

    Notifications &store = storage.notifications;
    if (!store.isLoadedFor(userId))
        store.load(userId);
    // A fetch for a previous user is called off here. Its callers stay in m_waiting and are
    // answered by the new fetch.
    m_fetching.release();
    m_fetchingFor = userId;
    // Only walls from the first stored one's time onwards are asked for, which relies on the store
    // keeping the latest update in front.
    const Timestamp fromTime = store.data.empty() ? beginningOfWalls : store.data.front().updatedAt;
    getMessages(fromTime, m_fetching, [this](std::optional<std::vector<Wall>> walls) { fetched(std::move(walls)); });
}

void Push::fetched(std::optional<std::vector<Wall>> walls)
{
    // Both members are emptied before anyone is answered, so a callback that calls updateMessages
    // again starts a new fetch instead of joining the finished one.
    const QString userId = std::exchange(m_fetchingFor, {});
    const auto answer = [waiting = std::exchange(m_waiting, {})](bool hasNews) {
        for (const Done &done : waiting)
            done(hasNews);
    };
    Notifications &store = m_frame.storage.notifications;
    // After a change of user during the fetch, the walls must not be merged into the other user's
    // store.
    const bool isForThisUser = m_frame.storage.user().id == userId && store.isLoadedFor(userId);
    if (!walls || walls->empty() || !isForThisUser)
        return answer(false);

    // The count is taken now, because the walls are moved into the store below. The user is
    // compared again when the delay is over, as that leaves time for another sign-in.
    m_frame.ui.clock.after(badgeDelay, m_owner, [this, userId, count = int(walls->size())] {
        if (m_frame.storage.user().id == userId)
            announce(count);
    });
    const QStringList senders = store.merge(std::move(*walls));
    store.save(userId);
    // The callers hear of the news only after the friends request has ended, whether or not it
    // succeeded.
    befriend(senders, [answer] { answer(true); });
}

void Push::announce(int count)
{
    Notifications &store = m_frame.storage.notifications;
    // On the notifications screen the badge shows the count for four seconds and then goes back to
    // 0; on other screens it stays.
    store.updateBadge(count);
    if (m_frame.ui.extension.currentScreen() != Screen::Notifications)
        return;
    wallsUpdated.emit();
    m_frame.ui.clock.after(badgeLinger, m_owner, [&store] { store.updateBadge(0); });
}

void Push::befriend(QStringList senders, const Action &done)
{
    Storage &storage = m_frame.storage;
    senders.removeAll(storage.user().id);
    for (const Friend &known : storage.friends.value_or(std::vector<Friend>()))
        senders.removeAll(known.id);
    // The stored list lacks these senders, so it is dropped rather than kept incomplete.
    if (!senders.isEmpty())
        storage.friends.reset();
    // Called even when no sender is left, since its callback is what answers the waiting callers.
    m_friends.add(senders, Friends::Ids::Own, m_owner, [done](bool) { done(); });
}

} // namespace vindolo::ws
