#include "http/server.h"

#include "http/peer.h"
#include "http/wire.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace vindolo::service {

using namespace std::chrono_literals;

namespace {

constexpr auto drainTime = 10s; // a refused client may finish sending, or it would never read why it was refused
constexpr qint64 readBufferSize = 64 * 1024;
constexpr qint64 slowHeadMs = 1000; // a head takes a few milliseconds
constexpr qint64 keptFiles = 100;   // for the store, its journal, the files served and the workers

class Connection;

} // namespace

/// The open connections, by caller, so that none holds more than its share, and an idle one makes room when full.
class ConnectionPool {
public:
    ConnectionPool(const Router &router, const ServerLimits &limits)
        : router(router), limits(limits), m_bodyFiles(std::make_shared<int>(0))
    {}

    /// Takes a new connection, making room for it by closing an idle one, or refuses it when there is none.
    void admit(QTcpSocket *socket, const QString &origin);
    void forget(Connection *connection);
    /// A file for a body that arrives, or a 503 when too many are being written.
    std::shared_ptr<QTemporaryFile> bodyFile(const QString &folder);

    const Router &router;
    const ServerLimits limits;

private:
    Connection *idlest(const QString &network) const;

    std::vector<Connection *> m_open;
    QHash<QString, int> m_byNetwork;
    std::shared_ptr<int> m_bodyFiles; // shared with the files, which may outlive the pool
};

namespace {

class Connection : public QObject {
public:
    Connection(QTcpSocket *socket, ConnectionPool &pool, QString origin, QString network)
        : QObject(socket), m_socket(*socket), m_pool(pool), m_origin(std::move(origin)), m_network(std::move(network))
    {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setReadBufferSize(readBufferSize); // the rest waits in the system, which slows the sender down
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::receive);
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, &Connection::close);
        becomeIdle();
    }
    ~Connection() override { m_pool.forget(this); }

    const QString &network() const { return m_network; }
    /// How readily the connection makes room: 2 while it is idle, 1 while a head has been arriving for longer than any
    /// client but a dribbling one takes, 0 otherwise; and for how long it has been so.
    std::pair<int, qint64> spareness() const
    {
        if (m_stage == Stage::Idle)
            return {2, m_since.elapsed()};
        if (m_stage == Stage::Head && m_since.elapsed() >= slowHeadMs)
            return {1, m_since.elapsed()};
        return {0, 0};
    }

    void close()
    {
        m_pool.forget(this);
        m_socket.abort();
        m_socket.deleteLater();
    }

private:
    /// Idle between requests; then a head and a body arrive, each with its deadline; then the request is served.
    enum class Stage { Idle, Head, Body, Busy, Draining };

    void receive()
    {
        const QByteArray bytes = m_socket.readAll();
        if (m_stage == Stage::Draining)
            return;
        m_reader.feed(bytes);
        if (m_stage == Stage::Busy) {
            // What a client sends ahead waits, but no more than a request of the largest form.
            if (m_reader.buffered() > RequestReader::maxHeadSize + Intake::formSize)
                close();
            return;
        }
        serveNext();
    }

    void serveNext()
    {
        if (m_stage == Stage::Busy || m_stage == Stage::Draining || !isOpen())
            return;
        try {
            if (!m_request && !takeHead())
                return;
            const qsizetype left = m_reader.bodyLeft();
            const bool complete = m_reader.takeBody(*m_request, m_request->bodyFile.get());
            m_bodyTaken += left - m_reader.bodyLeft();
            if (!complete)
                return keepBodyDeadline();
            if (m_request->bodyFile && !m_request->bodyFile->flush())
                throw std::runtime_error("cannot store a body");
            serve(*std::exchange(m_request, std::nullopt));
        } catch (const Refusal &refusal) {
            refuse(refusal.response());
        } catch (const std::exception &failure) {
            qWarning("A request could not be received: %s", failure.what());
            refuse(Response::error(500, "The service could not handle the request."));
        }
    }

    /// Once a request's head is all there, judges its body before any of it is read.
    bool takeHead()
    {
        if (m_stage == Stage::Idle) {
            if (m_reader.buffered() == 0)
                return false;
            m_stage = Stage::Head;
            m_since.start();
            m_deadline.start(m_pool.limits.headTime);
        }
        m_request = m_reader.head();
        if (!m_request)
            return false;
        if (m_request->origin.isEmpty())
            m_request->origin = m_origin;
        m_request->peer = callerNetwork(m_socket.peerAddress());
        if (m_reader.bodyLeft() > 0) {
            const Intake &intake = m_pool.router.intake(*m_request);
            if (!intake.folder.isEmpty())
                m_request->bodyFile = m_pool.bodyFile(intake.folder);
            if (m_request->headers.take("expect").toLower() == "100-continue")
                m_socket.write("HTTP/1.1 100 Continue\r\n\r\n");
        }
        m_stage = Stage::Body;
        m_bodyStarted.start();
        m_bodyTaken = 0;
        keepBodyDeadline();
        return true;
    }

    /// A body must come at the least rate once its grace is over, so each byte buys only a little more time.
    void keepBodyDeadline()
    {
        const qint64 allowedMs =
            qint64(m_pool.limits.bodyGrace.count()) + m_bodyTaken * 1000 / m_pool.limits.minBodyRate;
        m_deadline.start(std::max<qint64>(allowedMs - m_bodyStarted.elapsed(), 0));
    }

    void refuse(const Response &response)
    {
        m_request.reset();
        m_socket.write(responseHead(response, false) + response.body);
        m_stage = Stage::Draining;
        m_deadline.start(drainTime);
    }

    void serve(Request request)
    {
        m_stage = Stage::Busy;
        m_deadline.start(m_pool.limits.idleTime); // no handler keeps a connection longer, not even a long poll
        const bool keepAlive = request.headers.value("connection").toLower() != "close";
        const bool withBody = request.method != "HEAD";
        const auto waiting = [self = QPointer(this), turn = ++m_received] {
            return self && self->isOpen() && self->m_answered < turn;
        };
        const auto send = [this, waiting, keepAlive, withBody](const Response &response) {
            if (waiting())
                answer(responseHead(response, keepAlive) + (withBody ? response.body : QByteArray()), keepAlive);
        };
        m_pool.router.dispatch(std::move(request), {send, waiting});
    }

    void answer(const QByteArray &bytes, bool keepAlive)
    {
        ++m_answered;
        m_socket.write(bytes);
        if (!keepAlive) {
            m_stage = Stage::Draining;
            m_deadline.start(drainTime);
            m_socket.disconnectFromHost();
            return;
        }
        becomeIdle();
        if (m_reader.buffered() > 0)
            QTimer::singleShot(0, this, &Connection::serveNext);
    }

    void becomeIdle()
    {
        m_stage = Stage::Idle;
        m_since.start();
        m_deadline.start(m_pool.limits.idleTime);
    }

    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    QTcpSocket &m_socket;
    ConnectionPool &m_pool;
    QString m_origin;
    QString m_network;
    RequestReader m_reader;
    std::optional<Request> m_request; ///< whose head has come, while its body arrives
    Stage m_stage = Stage::Idle;
    QTimer m_deadline;
    QElapsedTimer m_since; ///< when the connection became idle, or its head began to arrive
    QElapsedTimer m_bodyStarted;
    qint64 m_bodyTaken = 0;
    quint64 m_received = 0;
    quint64 m_answered = 0;
};

} // namespace

void ConnectionPool::admit(QTcpSocket *socket, const QString &origin)
{
    const QString network = callerNetwork(socket->peerAddress());
    const bool callerIsFull = m_byNetwork.value(network) >= limits.connectionsPerCaller;
    if (callerIsFull || int(m_open.size()) >= limits.connections) {
        Connection *room = idlest(callerIsFull ? network : QString());
        if (!room) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        room->close();
    }
    m_open.push_back(new Connection(socket, *this, origin, network));
    ++m_byNetwork[network];
}

void ConnectionPool::forget(Connection *connection)
{
    const auto found = std::find(m_open.begin(), m_open.end(), connection);
    if (found == m_open.end())
        return;
    m_open.erase(found);
    if (--m_byNetwork[connection->network()] == 0)
        m_byNetwork.remove(connection->network());
}

/// Of the network's connections, or else of those of the caller who holds most, the idle one that has waited longest;
/// failing that, the one whose head has been arriving longest, once that is slow.
Connection *ConnectionPool::idlest(const QString &network) const
{
    Connection *found = nullptr;
    const auto rank = [this](const Connection *each) {
        const auto [spareness, time] = each->spareness();
        return std::tuple(spareness, m_byNetwork.value(each->network()), time);
    };
    for (Connection *each : m_open) {
        if (each->spareness().first == 0 || (!network.isEmpty() && each->network() != network))
            continue;
        if (!found || rank(each) > rank(found))
            found = each;
    }
    return found;
}

std::shared_ptr<QTemporaryFile> ConnectionPool::bodyFile(const QString &folder)
{
    if (*m_bodyFiles >= limits.bodyFiles)
        throw Refusal(503, "Too many files are arriving at once. Please try again in a minute.", 60'000);
    // Named so that no address serves it, and so that the service clears what a crash left behind.
    auto file = std::make_unique<QTemporaryFile>(folder + "/arriving-XXXXXX.part");
    if (!file->open())
        throw std::runtime_error("cannot store a body: " + file->errorString().toStdString());
    ++*m_bodyFiles;
    return {file.release(), [count = m_bodyFiles](QTemporaryFile *done) {
                --*count;
                delete done;
            }};
}

ServerLimits ServerLimits::forFileLimit(qint64 openFiles)
{
    const qint64 spare = std::max<qint64>(openFiles - keptFiles, 16);
    ServerLimits limits;
    limits.connections = int(std::min<qint64>(spare * 3 / 4, 4096));
    limits.bodyFiles = int(std::min<qint64>(spare - limits.connections, 1024));
    limits.connectionsPerCaller = std::min(limits.connections / 2, 512);
    return limits;
}

qint64 raiseFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    if (limit.rlim_cur < limit.rlim_max) {
        const rlim_t wanted = limit.rlim_max;
        limit.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<qint64>::max() : qint64(limit.rlim_cur);
}

Server::Server(const Router &router, const QHostAddress &host, quint16 port, const ServerLimits &limits)
    : m_pool(std::make_unique<ConnectionPool>(router, limits))
{
    if (!m_listener.listen(host, port)) {
        const QString reason = m_listener.errorString();
        throw std::runtime_error(
            QString("cannot listen on %1:%2: %3").arg(host.toString()).arg(port).arg(reason).toStdString());
    }
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            m_pool->admit(socket, origin());
    });
}

Server::~Server() = default;

QString Server::origin() const
{
    QUrl url;
    url.setScheme("http");
    url.setHost(m_listener.serverAddress().toString());
    url.setPort(m_listener.serverPort());
    return url.toString();
}

} // namespace vindolo::service
