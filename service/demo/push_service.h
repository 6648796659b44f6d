// Push delivery: notifications wait in memory until their device fetches them with a long poll.
#pragma once

#include "service.h"

#include <QCache>
#include <QTimer>

namespace vindolo::service::demo {

class PushService {
public:
    explicit PushService(Service &service);
    Q_DISABLE_COPY_MOVE(PushService)

private:
    struct Mailbox {
        Mailbox();
        /// Answers the poll, if one is waiting, with all there is.
        void flush();

        QJsonArray notifications;
        std::optional<Responder> poll;
        QTimer patience;
    };

    /// Made on demand, so that a token from before a restart keeps working.
    Mailbox &mailbox(const QString &token);
    void deliver(const PushMessage &message);
    void poll(const Request &request, const Responder &responder);

    QCache<QString, Mailbox> m_mailboxes;
};

} // namespace vindolo::service::demo
