// Accepts connections and hands their requests to a router, one after another on each connection.
#pragma once

#include "http/router.h"

#include <QTcpServer>

#include <chrono>
#include <memory>

namespace vindolo::service {

/// What the server lets its callers hold, and for how long.
struct ServerLimits {
    int connections = 693;          ///< open at once, in all
    int connectionsPerCaller = 346; ///< open at once from one caller's network (see `callerNetwork`)
    int bodyFiles = 231;            ///< bodies being written to files at once
    std::chrono::milliseconds idleTime = std::chrono::minutes(5);  ///< between requests
    std::chrono::milliseconds headTime = std::chrono::seconds(30); ///< from a head's first byte to its end
    std::chrono::milliseconds bodyGrace = std::chrono::seconds(30);
    qint64 minBodyRate = 4096; ///< bytes a second that a body must average, once its grace is over

    /// Bounds that keep connections and the files they write below the process's limit of open files, which also
    /// leaves some for the store, the files served and the password workers.
    static ServerLimits forFileLimit(qint64 openFiles);
};

/// Raises the process's soft limit of open files to its hard one, and returns the limit now in force.
qint64 raiseFileLimit();

class Server {
public:
    /// Starts listening (port 0: on any free one). Throws when the address cannot be had.
    Server(const Router &router, const QHostAddress &host, quint16 port, const ServerLimits &limits = {});
    ~Server();

    /// "http://HOST:PORT"
    QString origin() const;

private:
    std::unique_ptr<class ConnectionPool> m_pool; // outlives the listener, whose sockets tell it when they go
    QTcpServer m_listener;
};

} // namespace vindolo::service
