#include "http/server.h"

#include "http/peer.h"
#include "http/wire.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace vindolo::service {
namespace {

using namespace std::chrono_literals;

constexpr auto idleTime = 5min; // longer than any long poll, and than clients keep a spare connection
constexpr auto drainTime = 10s; // a refused client may finish sending, or it would never read why it was refused

class Connection : public QObject {
public:
    Connection(QTcpSocket *socket, const Router &router, QString origin)
        : QObject(socket), m_socket(*socket), m_router(router), m_origin(std::move(origin))
    {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::receive);
        connect(&m_deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
        m_deadline.start(idleTime);
    }

private:
    void receive()
    {
        const QByteArray bytes = m_socket.readAll();
        if (m_draining)
            return;
        m_deadline.start(idleTime);
        m_reader.feed(bytes);
        if (isBusy() && m_reader.buffered() > RequestReader::maxBodySize)
            m_socket.abort();
        else
            serveNext();
    }

    void serveNext()
    {
        if (isBusy() || m_draining || !isOpen())
            return;
        try {
            if (auto request = m_reader.next())
                serve(std::move(*request));
            else if (m_reader.takeContinueRequest())
                m_socket.write("HTTP/1.1 100 Continue\r\n\r\n");
        } catch (const Refusal &refusal) {
            const Response response = refusal.response();
            m_socket.write(responseHead(response, false) + response.body);
            m_draining = true;
            m_deadline.start(drainTime);
        }
    }

    void serve(Request request)
    {
        if (request.origin.isEmpty())
            request.origin = m_origin;
        request.peer = callerNetwork(m_socket.peerAddress());
        const bool keepAlive = request.headers.value("connection").toLower() != "close";
        const bool withBody = request.method != "HEAD";
        const auto waiting = [self = QPointer(this), turn = ++m_received] {
            return self && self->isOpen() && self->m_answered < turn;
        };
        const auto send = [this, waiting, keepAlive, withBody](const Response &response) {
            if (waiting())
                answer(responseHead(response, keepAlive) + (withBody ? response.body : QByteArray()), keepAlive);
        };
        m_router.dispatch(std::move(request), {send, waiting});
    }

    void answer(const QByteArray &bytes, bool keepAlive)
    {
        ++m_answered;
        m_socket.write(bytes);
        if (!keepAlive)
            m_socket.disconnectFromHost();
        else if (m_reader.buffered() > 0)
            QTimer::singleShot(0, this, &Connection::serveNext);
    }

    bool isBusy() const { return m_answered < m_received; }
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    QTcpSocket &m_socket;
    const Router &m_router;
    QString m_origin;
    RequestReader m_reader;
    QTimer m_deadline;
    quint64 m_received = 0;
    quint64 m_answered = 0;
    bool m_draining = false;
};

} // namespace

Server::Server(const Router &router, const QHostAddress &host, quint16 port)
{
    if (!m_listener.listen(host, port)) {
        const QString reason = m_listener.errorString();
        throw std::runtime_error(
            QString("cannot listen on %1:%2: %3").arg(host.toString()).arg(port).arg(reason).toStdString());
    }
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this, &router] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            new Connection(socket, router, origin());
    });
}

QString Server::origin() const
{
    QUrl url;
    url.setScheme("http");
    url.setHost(m_listener.serverAddress().toString());
    url.setPort(m_listener.serverPort());
    return url.toString();
}

} // namespace vindolo::service
