// Whether the network is there: the system's own reports, and a connection test.
#pragma once

#include "engine/signal.h"
#include "engine/time/clock.h"

#include <QObject>

namespace vindolo {

class NetworkStatus {
public:
    struct Report {
        bool isReachable = false;
        bool isWifi = false;
        bool isCellular = false;
        Millis connectTime = 0ms;
    };

    explicit NetworkStatus(Clock &clock) : m_clock(clock) {}

    /// Tries a TCP connection to the host and port of a web address, without holding the event thread.
    void ping(const QString &address, Millis timeout, Owner &owner, std::function<void(const Report &)> done);
    /// Pings under way.
    int pending() const { return int(m_sockets.children().size()); }

    /// Starts following the system's reports, where it gives any.
    void watch();
    /// The system says that the network has changed; a ping tells what that means for one host.
    Signal<> changed;

private:
    Clock &m_clock;
    QObject m_sockets;
    bool m_isWatching = false;
};

} // namespace vindolo
