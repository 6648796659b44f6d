#include "demo/push_service.h"

#include "core/secrets.h"

#include <QJsonDocument>

#include <algorithm>

namespace vindolo::service::demo {
namespace {

constexpr int maxWaitSeconds = 25;
constexpr int maxMailboxes = 1000;
constexpr int maxNotifications = 50;

Response registerDevice(const Request &request)
{
    if (!QJsonDocument::fromJson(request.body)["device_id"].isString())
        throw Refusal::malformed("A device registers with its device_id.");
    return Response::json(QJsonObject{{"token", secrets::newToken()}}, 201);
}

} // namespace

PushService::Mailbox::Mailbox()
{
    patience.setSingleShot(true);
    patience.callOnTimeout([this] { flush(); });
}

void PushService::Mailbox::flush()
{
    patience.stop();
    // Taken out first, since answering may bring the connection's next poll.
    const auto answered = std::exchange(poll, std::nullopt);
    if (answered && answered->waiting())
        answered->send(Response::json(QJsonObject{{"notifications", std::exchange(notifications, {})}}));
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
    if (!m_mailboxes.contains(token))
        m_mailboxes.insert(token, new Mailbox);
    return *m_mailboxes[token];
}

void PushService::deliver(const PushMessage &message)
{
    Mailbox &box = mailbox(message.deviceToken);
    box.notifications.append(
        QJsonObject{{"alert", message.alert}, {"badge", message.badge}, {"custom", message.custom}});
    if (box.notifications.size() > maxNotifications)
        box.notifications.removeFirst();
    box.flush();
}

void PushService::poll(const Request &request, const Responder &responder)
{
    const int seconds =
        request.query.has("wait") ? std::clamp(request.query.value("wait").toInt(), 0, maxWaitSeconds) : maxWaitSeconds;
    Mailbox &box = mailbox(request.params["token"]);
    box.flush(); // a device has one poll at a time
    box.poll = responder;
    if (box.notifications.isEmpty() && seconds > 0)
        box.patience.start(std::chrono::seconds(seconds));
    else
        box.flush();
}

} // namespace vindolo::service::demo
