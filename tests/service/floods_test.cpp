// Clients that try to exhaust the real program: bodies held open, and more connections than it has files.
#include "rig.h"

#include "http/server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace vindolo::service::test {
namespace {

using namespace std::chrono_literals;

void runEventsFor(std::chrono::milliseconds time)
{
    for (const QDeadlineTimer deadline(time); !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// A connection to the program from an address of its own on loopback.
std::unique_ptr<QTcpSocket> connectFrom(const Program &program, const QString &from)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->bind(QHostAddress(from));
    socket->connectToHost(QHostAddress(QUrl(program.origin()).host()), QUrl(program.origin()).port());
    return socket;
}

/// How long a GET of the settings takes from an address that floods nothing, or -1 without an answer in 10 s.
qint64 settingsTime(const Program &program, const QString &from)
{
    QElapsedTimer clock;
    clock.start();
    const auto socket = connectFrom(program, from);
    socket->write("GET /settings.json HTTP/1.1\r\nConnection: close\r\n\r\n");
    QByteArray received;
    for (const QDeadlineTimer deadline(10s); !deadline.hasExpired() && !received.startsWith("HTTP/1.1 200");) {
        socket->waitForReadyRead(100);
        received += socket->readAll();
    }
    return received.startsWith("HTTP/1.1 200") ? clock.elapsed() : -1;
}

TEST(Floods, UploadsHeldOpenAreWrittenToDiskOrRefusedBeforeTheirBody)
{
    constexpr int uploads = 40;
    constexpr qint64 announced = 32 * 1024 * 1024;
    Program program;
    const User ada = program.addUser("ada");
    const QString channel = ada.get("users/current.json")["roles"][0]["channel"]["_id"].toString();

    for (const bool withSlot : {false, true}) {
        const qint64 before = program.residentBytes();
        std::vector<std::unique_ptr<QTcpSocket>> senders;
        std::vector<qint64> left(uploads, announced - 1);
        for (int i = 0; i < uploads; ++i) {
            const QString slot =
                withSlot ? QUrl(ada.get("channels/" + channel + "/put_fields.json?content_type=image/png")["upload_url"]
                                    .toString())
                               .path()
                         : "/uploads/" + QString(48, 'a');
            senders.push_back(connectFrom(program, QString("127.0.1.%1").arg(i + 1)));
            senders.back()->write("PUT " + slot.toLatin1() + " HTTP/1.1\r\nContent-Type: image/png\r\nContent-Length: "
                                  + QByteArray::number(announced) + "\r\n\r\n");
        }
        for (auto &sender : senders)
            ASSERT_TRUE(sender->waitForConnected(10'000));
        const QByteArray chunk(256 * 1024, 'x');
        for (const QDeadlineTimer deadline(60s); !deadline.hasExpired();) {
            bool sending = false;
            for (int i = 0; i < uploads; ++i) {
                QTcpSocket &sender = *senders[i];
                if (left[i] > 0 && sender.state() == QAbstractSocket::ConnectedState
                    && sender.bytesToWrite() < chunk.size()) {
                    left[i] -= sender.write(chunk.first(std::min<qint64>(chunk.size(), left[i])));
                }
                sending |= left[i] > 0 && sender.state() == QAbstractSocket::ConnectedState;
            }
            if (!sending)
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        runEventsFor(500ms);
        const qint64 grown = program.residentBytes() - before;
        EXPECT_LT(grown, 100 * 1024 * 1024) << (withSlot ? "with a slot" : "without one") << ": " << grown;
        if (!withSlot) {
            for (auto &sender : senders)
                EXPECT_TRUE(sender->readAll().startsWith("HTTP/1.1 403")) << "refused before the body was sent";
        }
    }
}

TEST(Floods, AnUploadCutOffByAKillLeavesNoFileAndItsSlotOpen)
{
    Program program;
    const User ada = program.addUser("ada");
    const QString channel = ada.get("users/current.json")["roles"][0]["channel"]["_id"].toString();
    const QString slot =
        QUrl(ada.get("channels/" + channel + "/put_fields.json?content_type=image/png")["upload_url"].toString())
            .path();
    const QString uploads = program.dataFolder() + "/media/own";
    const QStringList before = QDir(uploads).entryList(QDir::Files);

    const auto sender = connectFrom(program, "127.0.0.2");
    sender->write("PUT " + slot.toLatin1() + " HTTP/1.1\r\nContent-Type: image/png\r\nContent-Length: 2000000\r\n\r\n"
                  + QByteArray(1'000'000, 'x'));
    ASSERT_TRUE(sender->waitForBytesWritten(10'000));
    runEventsFor(500ms);
    program.crashAndMove();

    EXPECT_EQ(QDir(program.dataFolder() + "/media/own").entryList(QDir::Files), before) << "nothing of it stays";
    const Reply again = program.fetch("PUT", program.origin() + slot, QByteArray(1000, 'x'));
    EXPECT_EQ(again.status, 200) << "the slot was not spent";
}

TEST(Floods, IdleConnectionsAndADribblerFromOneAddressLeaveRoomForOthers)
{
    if (raiseFileLimit() < 1500) // for the test's own sockets
        GTEST_SKIP() << "this process may not open enough files";
    Program program({"--demo"}, 1024);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 1100; ++i) {
        idle.push_back(connectFrom(program, "127.0.0.2"));
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    runEventsFor(1s);
    const auto dribbler = connectFrom(program, "127.0.0.3");
    const QByteArray head = "GET /settings.json HTTP/1.1\r\n";
    for (int second = 0; second < 4; ++second) {
        dribbler->write(head.mid(second, 1));
        const qint64 time = settingsTime(program, QString("127.0.0.%1").arg(4 + second));
        EXPECT_GE(time, 0) << "at second " << second;
        EXPECT_LT(time, 1000) << "at second " << second;
        runEventsFor(1s);
    }
}

TEST(Floods, TheServiceListensOnEveryAddressOfBothKinds)
{
    Program program({"--listen", "[::]:0"});
    const quint16 port = QUrl(program.origin()).port();
    for (const char *host : {"127.0.0.1", "[::1]"}) {
        const Reply reply = program.fetch("GET", QString("http://%1:%2/api/v1/categories.json").arg(host).arg(port));
        EXPECT_EQ(reply.status, 200) << host;
    }
}

} // namespace
} // namespace vindolo::service::test
