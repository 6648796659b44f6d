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

bool eventually(const std::function<bool()> &condition)
{
    for (const QDeadlineTimer deadline(10'000); !condition() && !deadline.hasExpired();)
        QCoreApplication::processEvents();
    return condition();
}

TEST(Http, ARequestMayArriveAByteAtATime)
{
    const QByteArray bytes = "GET /a%2Fb?k%5B%5D=1+2&k[]=%2B HTTP/1.1\r\nHOST: box:1\r\nContent-Length: 2\r\n\r\n{}";
    RequestReader reader;
    for (const char byte : bytes) {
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
    client.write("GET /later HTTP/1.1\r\n\r\nGET /now HTTP/1.1\r\n\r\nGET /later HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(eventually([&] { return held.size() == 1; }));
    held[0].send(Response::html("first"));
    held[0].send(Response::html("again"));

    QByteArray received;
    ASSERT_TRUE(eventually([&] { return (received += client.readAll()).endsWith("second") && held.size() == 2; }));
    EXPECT_TRUE(received.contains("first"));
    EXPECT_FALSE(received.contains("again"));

    EXPECT_TRUE(held[1].waiting());
    client.abort();
    EXPECT_TRUE(eventually([&] { return !held[1].waiting(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    held[1].send(Response::html("too late"));
}

TEST(Http, AnIPv6CallerIsItsNetworkAndAMappedIPv4CallerItsAddress)
{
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

} // namespace
} // namespace vindolo::service
