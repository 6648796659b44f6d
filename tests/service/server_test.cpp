/*
 * Tests the HTTP layer inside the test process, first the parser on bytes fed by hand, then a
 * Server on loopback with real sockets as its clients. Sockets here make progress only while
 * events are processed, so the tests pass time with eventually, wait or the methods of Client,
 * never by sleeping. Routes supplies the handlers and keeps the responders of long polls, and is
 * declared before the Server so that it outlives it. The tests of limits depend on the order in
 * which clients connect and on the short pauses between them.
 */
#include "http/peer.h"
#include "http/server.h"
#include "http/wire.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrl>

#include <gmock/gmock.h>

namespace vindolo::service {
namespace {

using namespace std::chrono_literals;

// The condition is called again after the loop, so one that comes true at the last moment counts.
// It must therefore bear repeated calls and stay true once it is; appending what a socket has to
// offer does, as the second call finds nothing more to add.
bool eventually(const std::function<bool()> &condition)
{
    for (const QDeadlineTimer deadline(10'000); !condition() && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    return condition();
}

TEST(Http, ARequestMayArriveAByteAtATime)
{
    // The path has to stay encoded, or "%2F" would become a separator, while the query is decoded:
    // "k%5B%5D" and "k[]" are one key, "+" is a space and "%2B" a plus. The upper-case HOST shows
    // that the case of header names does not matter.
    const QByteArray bytes = "GET /a%2Fb?k%5B%5D=1+2&k[]=%2B HTTP/1.1\r\nHOST: box:1\r\nContent-Length: 2\r\n\r\n{}";
    RequestReader reader;
    for (const char byte : bytes) {
        // Asked before each byte, the last one included, so a request handed out with its head
        // complete but only "{" of its two body bytes there would fail.
        EXPECT_FALSE(reader.next());
        reader.feed(QByteArray(1, byte));
    }
    const Request request = reader.next().value();
    EXPECT_TRUE(request.path == "/a%2Fb");
    EXPECT_TRUE(request.query.values("k[]") == QStringList({"1 2", "+"}));
    EXPECT_TRUE(request.origin == "http://box:1");
    EXPECT_TRUE(request.body == "{}");
}

TEST(Http, ALateAnswerKeepsItsTurnAndIsHarmlessOnceTheClientHasGone)
{
    Router router;
    QList<Responder> held;
    router.addDeferred("GET", "/later", [&held](const Request &, const Responder &to) { held.append(to); });
    router.add("GET", "/now", [](const Request &) { return Response::html("second"); });
    const Server server(router, QHostAddress::LocalHost, 0);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, QUrl(server.origin()).port());
    // All three requests are sent at once on one connection. The second can be answered
    // immediately, but its response has to wait for the first.
    client.write("GET /later HTTP/1.1\r\n\r\nGET /now HTTP/1.1\r\n\r\nGET /later HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return held.size() == 1; }));
    held[0].send(Response::html("first"));
    // A request takes one answer; a second must not reach the client, where it would be read as
    // the response to the next request.
    held[0].send(Response::html("again"));

    QByteArray received;
    // The third request reaches its handler as well, which gives the test a responder still
    // waiting when the client leaves.
    ASSERT_TRUE(eventually([&] { return (received += client.readAll()).endsWith("second") && held.size() == 2; }));
    EXPECT_TRUE(received.contains("first"));
    EXPECT_FALSE(received.contains("again"));

    EXPECT_TRUE(held[1].waiting());
    client.abort();
    EXPECT_TRUE(eventually([&] { return !held[1].waiting(); }));
    // Processing events outside a running event loop leaves deferred deletions undone. They are
    // forced here, so the last send meets a connection whose deferred deletions are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    held[1].send(Response::html("too late"));
}

TEST(Http, AnIPv6CallerIsItsNetworkAndAMappedIPv4CallerItsAddress)
{
    // The first four groups of an IPv6 address are its /64 network, so 2001:db8:1:2::1 and the
    // longer address above it are one caller, while 2001:db8:1:3::1 is another.
    const std::vector<std::pair<QString, QString>> cases{
        {"127.0.0.9", "127.0.0.9"},
        {"::ffff:127.0.0.9", "127.0.0.9"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto &[address, network] : cases)
        EXPECT_EQ(callerNetwork(QHostAddress(address)), network) << address.toStdString();
}

/// A client of a server in this process, from an address of its own on loopback.
struct Client {
    explicit Client(const Server &server, const QString &from = "127.0.0.1")
    {
        // Binding before connecting decides which address the server sees, so one machine can play
        // several callers.
        socket->bind(QHostAddress(from));
        // Both ends must be of one address family, so a client from "::1" needs the IPv6 loopback
        // as its target.
        const QHostAddress to(from.contains(':') ? QHostAddress::LocalHostIPv6 : QHostAddress::LocalHost);
        socket->connectToHost(to, QUrl(server.origin()).port());
        EXPECT_TRUE(eventually([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    }

    /// What has come back, once a response's head (and a success's body) is there or the server has closed.
    QByteArray answer()
    {
        eventually([&] {
            received += socket->readAll();
            // "HTTP/1.1 " is nine characters long, so index 9 is the first digit of the status. It
            // is read only once the blank line is there, which guarantees the length. A 401 or a
            // 100 counts as whole with its head alone; a 200 has to end with a brace.
            const bool whole = received.contains("\r\n\r\n") && (received.endsWith('}') || received[9] != '2');
            return whole || !isOpen();
        });
        return received;
    }
    // Tells what the socket has learnt so far: a close by the server shows only after events have
    // been processed.
    bool isOpen() const { return socket->state() == QAbstractSocket::ConnectedState; }
    bool closes()
    {
        return eventually([&] { return !isOpen(); });
    }

    std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
    QByteArray received;
};

// Lets the server and its timers run meanwhile, which a sleep would stop.
void wait(std::chrono::milliseconds time)
{
    for (const QDeadlineTimer deadline(time); !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// A route that takes a body only from a caller who says who they are, a route that takes none, and a long poll.
struct Routes {
    Routes()
    {
        // `admit` sees the request's head alone and refuses by throwing, so it can decide before a
        // body arrives.
        const Intake signedIn{.maxSize = 1000, .admit = [](const Request &head) {
                                  if (!head.query.has("token"))
                                      throw Refusal(401, "Please sign in.");
                              }};
        // The brace is added because Client::answer takes it as the end of a success: the body
        // "abc" comes back as "abc}".
        router.add(
            "PUT", "/files", [](const Request &request) { return Response::html(request.body + "}"); }, signedIn);
        router.add("GET", "/now", [](const Request &) { return Response::html("{}"); });
        // The handler keeps `this`, so a Routes must stay where it was made.
        router.addDeferred("GET", "/later", [this](const Request &, const Responder &to) { held.append(to); });
    }

    Router router;
    QList<Responder> held;
};

TEST(Http, ABodyIsRefusedFromItsHeadBeforeAnyOfItIsSent)
{
    Routes routes;
    const Server server(routes.router, QHostAddress::LocalHost, 0);
    // Only heads are sent, so a server that waited for the body would never answer. A body of 900
    // is within the 1000 allowed and fails for want of a token; 1001 is one too many even with it.
    // The last case is no refusal: the client asked to be told when to go on.
    const struct {
        const char *head;
        const char *status;
    } cases[] = {
        {"PUT /files HTTP/1.1\r\nContent-Length: 900\r\n\r\n", "401"},
        {"PUT /files?token=t HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", "413"},
        {"GET /now HTTP/1.1\r\nContent-Length: 900\r\n\r\n", "413"},
        {"PUT /elsewhere HTTP/1.1\r\nContent-Length: 900\r\n\r\n", "404"},
        {"GET /files HTTP/1.1\r\nContent-Length: 900\r\n\r\n", "405"},
        {"PUT /files?token=t HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 900\r\n\r\n", "100"},
    };
    for (const auto &each : cases) {
        Client client(server);
        client.socket->write(each.head);
        EXPECT_TRUE(client.answer().startsWith(QByteArray("HTTP/1.1 ") + each.status)) << each.head;
    }

    Client admitted(server);
    admitted.socket->write("PUT /files?token=t HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc");
    EXPECT_TRUE(admitted.answer().endsWith("abc}"));
}

TEST(Http, AHeadAndABodyHaveDeadlinesThatNoDribbleStretches)
{
    Routes routes;
    const ServerLimits limits{.idleTime = 600ms, .headTime = 400ms, .bodyGrace = 300ms, .minBodyRate = 1000};
    const Server server(routes.router, QHostAddress::LocalHost, 0, limits);

    // Stops as soon as the server has closed the connection, and says whether it was still open at
    // the end.
    const auto dribble = [](Client &client, const QByteArray &bytes, std::chrono::milliseconds gap) {
        for (const char byte : bytes) {
            if (!client.isOpen())
                return false;
            client.socket->write(QByteArray(1, byte));
            wait(gap);
        }
        return client.isOpen();
    };
    const QByteArray head = "PUT /files?token=t HTTP/1.1\r\nContent-Length: 200\r\n\r\n";

    Client slowHead(server);
    // The head has 52 bytes, so at 20 ms each it needs over a second against the 400 ms allowed.
    // No gap comes near the idle time, so the connection is never idle for long enough to be
    // closed for that.
    EXPECT_FALSE(dribble(slowHead, head, 20ms)) << "a head that takes a second is cut off at its deadline";

    Client slowBody(server);
    slowBody.socket->write(head);
    // At 10 ms each, 200 bytes take two seconds, while the grace of 300 ms and 200 ms at the
    // required rate make 500 ms.
    EXPECT_FALSE(dribble(slowBody, QByteArray(200, 'x'), 10ms)) << "100 bytes a second is below the body's rate";

    Client saneBody(server);
    saneBody.socket->write(head);
    // About 200 ms in all, which the grace alone covers.
    EXPECT_TRUE(dribble(saneBody, QByteArray(200, 'x'), 1ms)) << "a body at a sane rate arrives";
    EXPECT_TRUE(saneBody.answer().endsWith("x}"));

    Client idle(server);
    wait(300ms);
    Client poll(server);
    poll.socket->write("GET /later HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(idle.closes()) << "an idle connection goes after its time";
    EXPECT_TRUE(poll.isOpen()) << "a request that waits for its answer is not idle";
}

TEST(Http, WhenConnectionsAreFullTheIdleOnesGoFirst)
{
    Routes routes;
    const Server server(routes.router, QHostAddress::LocalHost, 0, {.connections = 4, .connectionsPerCaller = 3});

    // One caller's three: a long poll, a request on its way in, and an idle one, which goes when a fourth comes.
    Client poll(server, "127.0.0.2");
    poll.socket->write("GET /later HTTP/1.1\r\n\r\n");
    // Waits until the handler holds the request, so that the poll is certainly under way before
    // others compete for its place.
    ASSERT_TRUE(eventually([&] { return routes.held.size() == 1; }));
    Client arriving(server, "127.0.0.2");
    // The blank line is left out, so this head stays unfinished for the rest of the test.
    arriving.socket->write("GET /now HTTP/1.1\r\n");
    Client idle(server, "127.0.0.2");
    // Gives the server time to take in the connections and the partial head before the next client
    // forces a choice.
    wait(50ms);
    Client fourth(server, "127.0.0.2");
    EXPECT_TRUE(idle.closes());
    EXPECT_TRUE(poll.isOpen() && arriving.isOpen());

    // The fourth connection in all fills the server; a fifth from elsewhere takes the idle one of the caller with
    // most, although another caller's has waited longer.
    Client other(server, "127.0.0.3");
    wait(50ms);
    Client elsewhere(server, "127.0.0.4");
    EXPECT_TRUE(fourth.closes());
    EXPECT_TRUE(other.isOpen());
    elsewhere.socket->write("GET /later HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return routes.held.size() == 2; }));

    // With nothing idle left to close, no more come in.
    other.socket->write("GET /later HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return routes.held.size() == 3; }));
    // Three polls and one unfinished head now hold the four places.
    Client refused(server, "127.0.0.5");
    EXPECT_TRUE(refused.closes());
    EXPECT_TRUE(poll.isOpen() && arriving.isOpen() && other.isOpen() && elsewhere.isOpen());

    // Once a head has taken longer than any but a dribbling client takes, it makes room.
    wait(1100ms);
    // The unfinished head gives up its place, while the polls, which have waited about as long or
    // longer, keep theirs.
    Client late(server, "127.0.0.5");
    EXPECT_TRUE(arriving.closes());
    EXPECT_TRUE(late.isOpen() && poll.isOpen() && other.isOpen() && elsewhere.isOpen());
}

TEST(Http, OnEveryAddressAnIPv4CallerCountsByItsAddressAndAnIPv6OneByItsNetwork)
{
    Routes routes;
    const Server server(routes.router, QHostAddress::Any, 0, {.connectionsPerCaller = 1});
    Client first(server, "127.0.0.2");
    Client second(server, "127.0.0.3");
    Client ipv6(server, "::1");
    wait(50ms);
    Client sameNetwork(server, "::1");
    EXPECT_TRUE(ipv6.closes());
    EXPECT_TRUE(first.isOpen() && second.isOpen() && sameNetwork.isOpen());
}

TEST(Http, ConnectionsAndTheFilesTheyWriteStayBelowTheLimitOfOpenFiles)
{
    for (const qint64 openFiles : {1024, 4096, 20'000, 1 << 20}) {
        const ServerLimits limits = ServerLimits::forFileLimit(openFiles);
        // Connections and body files may all be in use at once, so their sum counts, with 64
        // descriptors left for everything else.
        EXPECT_LE(limits.connections + limits.bodyFiles + 64, openFiles) << openFiles;
        // One caller can take at most half of the places, so others still get in.
        EXPECT_GE(limits.connections, limits.connectionsPerCaller * 2) << openFiles;
        EXPECT_GE(limits.connectionsPerCaller, 60 * 2) << "a class behind one address, with a spare connection each";
    }
}

} // namespace
} // namespace vindolo::service
