/*
 * Keeps a mailbox for each device token and brings together two events that may come in either
 * order: a notification and the device's poll. A poll that finds nothing is parked with its
 * responder until a notification, the timer or a newer poll makes flush answer it. Cursors count
 * deliveries, which lets a later poll say what has arrived.
 */
#include "demo/push_service.h"

#include "core/secrets.h"

#include <QJsonDocument>

#include <algorithm>

namespace vindolo::service::demo {
namespace {

constexpr int maxWaitSeconds = 25;
// Beyond this the cache deletes the least recently used mailbox, along with its notifications.
constexpr int maxMailboxes = 1000;
constexpr int maxNotifications = 50;
constexpr int mailboxNameDigits = 8; // so that a cursor from before a restart acknowledges nothing

// The token is handed out without being stored; its mailbox appears at the first delivery or poll.
Response registerDevice(const Request &request)
{
    if (!QJsonDocument::fromJson(request.body)["device_id"].isString())
        throw Refusal::malformed("A device registers with its device_id.");
    return Response::json(QJsonObject{{"token", secrets::newToken()}}, 201);
}

} // namespace

PushService::Mailbox::Mailbox() : name(secrets::randomHex(mailboxNameDigits))
{
    patience.setSingleShot(true);
    patience.callOnTimeout([this] { flush(); });
}

void PushService::Mailbox::flush()
{
    patience.stop();
    // Taken out first, since answering may bring the connection's next poll.
    const auto answered = std::exchange(poll, std::nullopt);
    // With no poll waiting, this returns before the notifications are touched, so they stay for
    // the next one.
    if (!answered || !answered->waiting())
        return;
    const QString cursor = name + ':' + QString::number(delivered);
    answered->send(Response::json(QJsonObject{
        {"notifications", pollTakes ? std::exchange(notifications, {}) : notifications}, {"cursor", cursor}}));
}

void PushService::Mailbox::acknowledge(const QString &cursor)
{
    bool isNumber = false;
    const qint64 last = cursor.section(':', 1).toLongLong(&isNumber);
    if (cursor.section(':', 0, 0) != name || !isNumber)
        return;
    // With 7 delivered and 5 still held, numbers 3 to 7 are here; a cursor at 5 keeps 7 - 5 = 2 of
    // them, 6 and 7. The clamp covers cursors older than the oldest one held, which drop nothing.
    const qint64 kept = std::clamp<qint64>(delivered - last, 0, notifications.size());
    while (notifications.size() > kept)
        notifications.removeFirst();
}

PushService::PushService(Service &service) : m_mailboxes(maxMailboxes)
{
    service.outside().push = std::bind_front(&PushService::deliver, this);
    service.router().add("POST", "/push/devices", registerDevice);
    service.router().addDeferred("GET", "/push/devices/:token/notifications",
                                 std::bind_front(&PushService::poll, this));
}

PushService::Mailbox &PushService::mailbox(const QString &token)
{
    // The cache owns the mailbox, and a later insert may delete it, so the reference is not to be
    // stored.
    if (!m_mailboxes.contains(token))
        m_mailboxes.insert(token, new Mailbox);
    return *m_mailboxes[token];
}

void PushService::deliver(const PushMessage &message)
{
    Mailbox &box = mailbox(message.deviceToken);
    box.notifications.append(
        QJsonObject{{"alert", message.alert}, {"badge", message.badge}, {"custom", message.custom}});
    // Counts on even when the oldest notification is dropped below, since acknowledge works out
    // numbers back from this total.
    ++box.delivered;
    if (box.notifications.size() > maxNotifications)
        box.notifications.removeFirst();
    box.flush();
}

void PushService::poll(const Request &request, const Responder &responder)
{
    const int seconds =
        request.query.has("wait") ? std::clamp(request.query.value("wait").toInt(), 0, maxWaitSeconds) : maxWaitSeconds;
    Mailbox &box = mailbox(request.params["token"]);
    // Must come before pollTakes changes, so that the earlier poll is answered in its own mode.
    box.flush(); // a device has one poll at a time
    box.pollTakes = !request.query.has("cursor");
    box.acknowledge(request.query.value("cursor"));
    box.poll = responder;
    // Checked after acknowledging, so a poll is not answered with what its cursor has just
    // confirmed. A wait of 0, or one that is not a number, is answered at once.
    if (box.notifications.isEmpty() && seconds > 0)
        box.patience.start(std::chrono::seconds(seconds));
    else
        box.flush();
}

} // namespace vindolo::service::demo
