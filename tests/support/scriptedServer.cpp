/*
 * Listens on loopback, gathers each request until it is whole, records it and answers by the first
 * rule that matches, or else by otherwise. A connection serves one request, as each reply closes
 * it. The socket property "held" marks replies that are kept back on purpose; the rig subtracts
 * these, so its clock can go on. intercept rewrites an application's addresses so that chosen
 * requests arrive here under a prefix of their own.
 */
#include "support/scriptedServer.h"

#include <QPointer>
#include <QTcpSocket>

namespace vindolo::test {

Scripted Scripted::json(const QString &singleQuoted, int status)
{
    return {status, QString(singleQuoted).replace('\'', '"').toUtf8()};
}

ScriptedServer::ScriptedServer(Rig &rig) : otherwise([](const Received &) { return Scripted{404}; }), m_rig(rig)
{
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    rig.countingRequests.connect(m_owner, [this](int &count) {
        // Without this, the rig would wait for a delayed reply that itself waits for the clock to
        // move. A socket whose client has left no longer counts.
        for (const QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            count -= socket->property("held").toBool() && socket->state() == QAbstractSocket::ConnectedState;
    });
}

QString ScriptedServer::origin() const
{
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void ScriptedServer::on(const QString &part, const Scripted &reply)
{
    m_rules.prepend({part, reply});
}

Handle ScriptedServer::intercept(Http &http, const QString &words, const Scripted &reply, int times)
{
    // Rules are only ever added, so their number makes a fresh prefix. The closing slash keeps
    // "/diverted-1/" from matching "/diverted-10/".
    const QString prefix = QString("/diverted-%1/").arg(m_rules.size());
    on(prefix, reply);
    return http.sending.connect(m_owner,
                                [=, this, left = times, copied = QSet<QByteArray>()](HttpRequest &request) mutable {
                                    const QString line = request.method + ' ' + request.address;
                                    const auto isIn = [&](const QString &word) { return line.contains(word); };
                                    // A copy carries the idempotency key of the request that it repeats.
                                    const QByteArray key = request.headers.value(idempotencyKeyHeader);
                                    // A copy follows its original here without using up one of the
                                    // times.
                                    const bool isCopy = request.copiesBefore > 0 && copied.contains(key);
                                    // The count comes last, so it goes down only for a request
                                    // whose words match and that no other interception has
                                    // diverted. With times at 1, the first match takes it to 0 and
                                    // the next one passes through.
                                    if (isCopy
                                        || (std::ranges::all_of(words.split(' '), isIn) && !line.contains("/diverted-")
                                            && (times == 0 || left-- > 0))) {
                                        request.address = origin() + prefix + request.address.section('/', 3);
                                        if (!key.isEmpty())
                                            copied.insert(key);
                                    }
                                });
}

void ScriptedServer::read(QTcpSocket &socket)
{
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is parsed again
    // from its start at each arrival.
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArrayList lines = bytes.left(headEnd).split('\n');
    Received request{
        .method = lines[0].split(' ').value(0), .target = lines[0].split(' ').value(1), .body = bytes.mid(headEnd + 4)};
    for (const QByteArray &line : lines.mid(1))
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // Without a Content-Length the size wanted is 0, and the head alone makes the request whole.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return;

    socket.readAll();
    received += request;
    const auto rule = std::ranges::find_if(
        m_rules, [&](const auto &each) { return (request.method + ' ' + request.target).contains(each.first); });
    const Scripted reply = rule == m_rules.end() ? otherwise(request) : rule->second;
    if (reply.delay == 0ms)
        return answer(socket, reply);
    socket.setProperty("held", true);
    // The socket deletes itself when the client disconnects, which can happen during the delay,
    // hence the guarded pointer.
    m_rig.clock.after(reply.delay, m_owner, [this, reply, waiting = QPointer(&socket)] {
        if (waiting)
            answer(*waiting, reply);
    });
}

void ScriptedServer::answer(QTcpSocket &socket, const Scripted &reply)
{
    // Clears the mark of a delayed reply, so that the rig waits for it from now on; a hanging one
    // stays marked.
    socket.setProperty("held", reply.kind == Scripted::Kind::Hang);
    if (reply.kind == Scripted::Kind::Hang)
        return;
    if (reply.kind == Scripted::Kind::Close)
        return socket.disconnectFromHost();
    // A reply that breaks off after its head fails at once; a bare close would make the client try again.
    const bool breaksOff = reply.kind != Scripted::Kind::Reply;
    // For a dropped reply the head promises 100 bytes more than follow: a body of 20 is announced
    // as 120, so the client sees the connection end too early.
    QByteArray head = QString("HTTP/1.1 %1 Scripted\r\nContent-Length: %2\r\nConnection: close\r\n")
                          .arg(reply.status)
                          .arg(reply.body.size() + (breaksOff ? 100 : 0))
                          .toLatin1();
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    socket.write(head + "\r\n" + reply.body);
    socket.disconnectFromHost();
}

} // namespace vindolo::test
