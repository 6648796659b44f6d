// Accepts connections and hands their requests to a router, one after another on each connection.
#pragma once

#include "http/router.h"

#include <QTcpServer>

namespace vindolo::service {

class Server {
public:
    /// Starts listening (port 0: on any free one). Throws when the address cannot be had.
    Server(const Router &router, const QHostAddress &host, quint16 port);

    /// "http://HOST:PORT"
    QString origin() const;

private:
    QTcpServer m_listener;
};

} // namespace vindolo::service
