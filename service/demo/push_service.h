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
    /// A poll that names the cursor of its last answer acknowledges what that answer held; until then it stays, so a
    /// poll that is repeated after its answer was lost gets the same answer. A poll without a cursor takes all.
    struct Mailbox {
        Mailbox();
        /// Answers the poll, if one is waiting, with all there is.
        void flush();
        /// Drops what came up to the cursor, which is "<mailbox>:<number>"; a cursor of another mailbox drops nothing.
        void acknowledge(const QString &cursor);

        const QString name;
        qint64 delivered = 0; ///< the number of the last notification in
        QJsonArray notifications;
        std::optional<Responder> poll;
        bool pollTakes = false;
        QTimer patience;
    };

    /// Made on demand, so that a token from before a restart keeps working.
    Mailbox &mailbox(const QString &token);
    void deliver(const PushMessage &message);
    void poll(const Request &request, const Responder &responder);

    QCache<QString, Mailbox> m_mailboxes;
};

} // namespace vindolo::service::demo
