// A server on loopback that answers as the test says and records what came over the wire. It exists to produce
// faults and to pin requests; everything else runs against the real local service.
#pragma once

#include "engine/net/http.h"
#include "support/rig.h"

#include <QTcpServer>

namespace vindolo::test {

struct Received {
    QByteArray method;
    QString target;                       ///< path and query, as sent
    QMap<QByteArray, QByteArray> headers; ///< by lower-case name
    QByteArray body;
};

struct Scripted {
    enum class Kind { Reply, Drop, Close, Hang };

    int status = 200;
    QByteArray body;
    Kind kind = Kind::Reply;
    Millis delay = 0ms;                               ///< on the rig's clock
    QList<std::pair<QByteArray, QByteArray>> headers; ///< besides the length, such as a redirect's "Location"

    static Scripted json(const QString &singleQuoted, int status = 200);
    /// The connection breaks before a reply is complete.
    static Scripted noReply() { return {.kind = Kind::Drop}; }
    /// The connection closes once the request is read, without a word, as a server does that gives up on it.
    static Scripted closed() { return {.kind = Kind::Close}; }
    /// Nothing comes, so the request runs into its time-out.
    static Scripted hang() { return {.kind = Kind::Hang}; }
};

class ScriptedServer {
public:
    explicit ScriptedServer(Rig &rig);

    /// "http://127.0.0.1:<port>"
    QString origin() const;
    QList<Received> received;

    /// Answers for requests whose method and target, joined by a blank, hold the text. Later rules come first.
    void on(const QString &part, const Scripted &reply);
    /// For what no rule matches; a 404 at first.
    std::function<Scripted(const Received &)> otherwise;

    /// Diverts an application's next `times` requests (0: all) whose method and address hold every word of `words`,
    /// such as "POST /inputs", and answers them here, as well as the copies of them that the application sends by
    /// itself. The user's repeat of a press is a request of its own, although it carries the same key.
    Handle intercept(Http &http, const QString &words, const Scripted &reply, int times = 1);

private:
    void read(QTcpSocket &socket);
    void answer(QTcpSocket &socket, const Scripted &reply);

    Rig &m_rig;
    QList<std::pair<QString, Scripted>> m_rules;
    Owner m_owner;
    QTcpServer m_server;
};

} // namespace vindolo::test
