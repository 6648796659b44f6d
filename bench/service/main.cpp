// Shows that what the application asks for most costs the same in a large store as in a small one.

#include "http/server.h"
#include "stock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace vindolo::service::bench {
namespace {

// Odd, so that the sorted times have one middle value, at index 200.
constexpr int rounds = 401;
constexpr double ratioLimit = 2;
constexpr qint64 popularSeconds = 30LL * 24 * 60 * 60;

struct Measure {
    const char *name;
    const char *path; ///< QUIZ and SINCE are filled in for each request.
    const char *list; ///< The reply's list, which must have `entries` entries.
    int entries;
};

// Each path has its `?`, even that of the full quiz with nothing behind it, because time() appends
// the token with `&`. The counts rest on what fill() stores: one quiz is called Volcanoes and has
// ten questions, and author3 has ten quizzes.
constexpr Measure measures[] = {
    {"library page, featured", "quizzes.json?visibility=public&language_code=en&sort=featured_at:desc", "page", 10},
    {"library page, recent", "quizzes.json?visibility=public&language_code=en&sort=published_at:desc", "page", 10},
    {"library page, popular", "quizzes.json?visibility=public&language_code=en&most_popular_since=SINCE", "page", 10},
    {"library page, friends", "quizzes.json?visibility=public&language_code=en&from_friends=true", "page", 10},
    {"library page, channel", "quizzes.json?channel%5Bshort_name%5D=author3", "page", 10},
    {"library page, search", "quizzes.json?visibility=public&q=volcano", "page", 1},
    {"full quiz", "quizzes/QUIZ.json?", "questions", 10},
};

/// A filled store behind a server on loopback, and one kept-alive connection to it.
class Site {
public:
    Site(int quizzes, int runs) : m_stock(fill(m_service, quizzes, runs))
    {
        // This returns before the connection stands. Qt holds what time() writes until then, so
        // the first request also pays for connecting, which the median evens out.
        m_socket.connectToHost(QHostAddress::LocalHost, QUrl(m_server.origin()).port());
    }

    /// Microseconds from writing the request to having read the whole reply.
    double time(const Measure &measure)
    {
        // The window moves on a second with each request, as it does for real clients.
        const QString path =
            QString(measure.path).replace("QUIZ", m_stock.quizId).replace("SINCE", QString::number(++m_since));
        // The three values go in at once, so the %5B and %5D within a path are not taken for place
        // markers, as they would be by one arg() after another.
        const QByteArray request =
            QString("GET %1%2&authentication_token=%3 HTTP/1.1\r\n\r\n").arg(apiPrefix, path, m_stock.token).toUtf8();

        QElapsedTimer timer;
        timer.start();
        m_socket.write(request);
        const QByteArray body = readBody();
        const double elapsed = double(timer.nsecsElapsed()) / 1000;
        // The reply is parsed after the time has been taken, so this check adds nothing to the
        // figure. A list of another length throws and ends the benchmark.
        if (QJsonDocument::fromJson(body)[measure.list].toArray().size() != measure.entries)
            throw std::runtime_error("unexpected reply: " + body.toStdString());
        return elapsed;
    }

private:
    // Collects one reply. Requests do not overlap, so the body is the last Content-Length bytes
    // received: with a head of 120 bytes and a length of 500, the reply is complete at 624. The
    // header must be spelled as it is here.
    QByteArray readBody()
    {
        constexpr QByteArrayView lengthHeader("Content-Length: ");
        for (QByteArray received; m_socket.state() != QAbstractSocket::UnconnectedState;) {
            // Running the event loop, rather than blocking on the socket, also gives the server in
            // this process its turns.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            received += m_socket.readAll();
            const qsizetype headEnd = received.indexOf("\r\n\r\n");
            if (headEnd < 0)
                continue;
            const qsizetype size =
                std::atoll(received.constData() + received.indexOf(lengthHeader) + lengthHeader.size());
            if (received.size() >= headEnd + 4 + size)
                return received.right(size);
        }
        throw std::runtime_error("the connection was lost");
    }

    // The order of these members matters: the folder must exist before the service is given its
    // path, and the service before the server and the stock are made from it.
    QTemporaryDir m_folder;
    Service m_service{m_folder.path(), VINDOLO_RESOURCE_DIR};
    Server m_server{m_service.router(), QHostAddress::LocalHost, 0};
    Stock m_stock;
    QTcpSocket m_socket;
    qint64 m_since = QDateTime::currentSecsSinceEpoch() - popularSeconds;
};

double median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() / 2];
}

bool run()
{
    // With one quiz in ten featured, 100 quizzes are the fewest that fill a featured page of ten.
    Site small(100, 1'000);
    Site large(10'000, 100'000);
    std::printf("Service: median of %d requests over HTTP. Figure: 10,000 quizzes and 100,000 runs. "
                "Floor: 100 quizzes and 1,000 runs.\n%-24s %10s %10s %7s\n",
                rounds, "", "figure", "floor", "ratio");
    bool withinLimits = true;
    for (const Measure &measure : measures) {
        std::vector<double> figures;
        std::vector<double> floors;
        // Taking turns lets a busy machine slow both alike.
        for (int round = 0; round < rounds; ++round) {
            figures.push_back(large.time(measure));
            floors.push_back(small.time(measure));
        }
        const double ratio = median(figures) / median(floors);
        std::printf("%-24s %7.0f us %7.0f us %7.2f  %s %.0f\n", measure.name, median(figures), median(floors), ratio,
                    ratio <= ratioLimit ? "within" : "OVER", ratioLimit);
        // A measure over the limit does not end the loop, so the table is still completed.
        withinLimits = withinLimits && ratio <= ratioLimit;
    }
    return withinLimits;
}

} // namespace
} // namespace vindolo::service::bench

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        return vindolo::service::bench::run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "vindolo-service-bench: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
