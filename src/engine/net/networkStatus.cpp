/*
 * Tests a connection by opening a TCP socket and reports whichever comes first: connection, error
 * or time-out. Open sockets are children of one object, so its children are the pings under way,
 * and a socket without a parent is one whose ping has ended.
 */
#include "engine/net/networkStatus.h"

#include <QNetworkInformation>
#include <QTcpSocket>
#include <QUrl>

namespace vindolo {

void NetworkStatus::ping(const QString &address, Millis timeout, Owner &owner, std::function<void(const Report &)> done)
{
    auto *socket = new QTcpSocket(&m_sockets);
    const auto timers = std::make_shared<Owner>(); // lives in the socket's connections
    const auto end = [this, socket, start = m_clock.now(),
                      done = std::function<void(const Report &)>(owner.guard(std::move(done)))](bool reached) {
        // The first caller takes the parent away and later ones stop here, so `done` runs at most
        // once, and pending() has already dropped when it does.
        if (!socket->parent())
            return;
        socket->setParent(nullptr);
        socket->deleteLater();
        const auto *system = QNetworkInformation::instance();
        const auto medium = system ? system->transportMedium() : QNetworkInformation::TransportMedium::Unknown;
        done({reached, reached && medium == QNetworkInformation::TransportMedium::WiFi,
              reached && medium == QNetworkInformation::TransportMedium::Cellular, m_clock.now() - start});
    };
    QObject::connect(
        socket, &QTcpSocket::connected, socket, [end, timers] { end(true); }, Qt::QueuedConnection);
    // Queued, so that even an error raised inside connectToHost() is reported only after ping()
    // has returned.
    QObject::connect(
        socket, &QTcpSocket::errorOccurred, socket, [end] { end(false); }, Qt::QueuedConnection);
    m_clock.after(timeout, *timers, [end] { end(false); });
    const QUrl url(address);
    // A port written in the address wins; otherwise it is 443 for https and 80 for anything else.
    socket->connectToHost(url.host(), quint16(url.port(url.scheme() == "https" ? 443 : 80)));
}

void NetworkStatus::watch()
{
    // The flag stays set even when the backend fails to load, so later calls do not try again.
    if (std::exchange(m_isWatching, true) || !QNetworkInformation::loadBackendByName(u"networkmanager"))
        return;
    QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &m_sockets,
                     [this] { changed.emit(); });
}

} // namespace vindolo
