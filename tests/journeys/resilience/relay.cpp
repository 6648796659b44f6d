/*
 * Requests meant for the local service are readdressed to a scripted server, which fetches the
 * real reply, passes it through the current bend and answers with the result. The constructor only
 * installs the handler; `divert` supplies the bend and starts the readdressing, so it has to come
 * first. `recovers` stands apart and watches an application until it has been idle for a while.
 */
#include "relay.h"

#include <QTcpSocket>
#include <QUrl>

namespace vindolo::test {

namespace {
constexpr int patienceMs = 60'000;
constexpr auto longestTimeout = 130s;

QByteArray keyLine(const Received &request)
{
    // The line break leads, because the line is appended to a header value that has not been ended
    // yet.
    const QByteArray key = request.headers.value(QByteArray(idempotencyKeyHeader).toLower());
    return key.isEmpty() ? QByteArray() : "\r\n" + QByteArray(idempotencyKeyHeader) + ": " + key;
}
} // namespace

Relay::Relay(Rig &rig, LocalService &service) : server(rig), m_service(service)
{
    // The bend is looked up at each request, so a later `divert` replaces it for earlier
    // diversions too.
    server.otherwise = [this](const Received &request) { return m_bend(forward(request)); };
}

Handle Relay::divert(App &app, std::function<bool(const HttpRequest &)> picks, Bend bend)
{
    m_bend = std::move(bend);
    return app.engine().http.sending.connect(m_owner, [this, picks = std::move(picks)](HttpRequest &request) {
        // Long polls go straight to the service: `forward` blocks until the reply is complete, and
        // one held open would stall the whole test.
        if (!request.isLongPoll && request.address.startsWith(m_service.origin()) && picks(request))
            request.address.replace(0, m_service.origin().size(), server.origin());
    });
}

Scripted Relay::forward(const Received &request)
{
    // A blocking socket, so that nothing else of the test runs meanwhile.
    const QUrl service(m_service.origin());
    QTcpSocket socket;
    socket.connectToHost(service.host(), quint16(service.port()));
    // "Connection: close" makes the service hang up after its reply, which is how the wait for
    // disconnection below knows that the reply is complete.
    socket.write(request.method + ' ' + request.target.toUtf8() + " HTTP/1.1\r\nHost: " + service.authority().toUtf8()
                 + "\r\nConnection: close\r\nContent-Type: " + request.headers.value("content-type", "text/plain")
                 + keyLine(request) + "\r\nContent-Length: " + QByteArray::number(request.body.size()) + "\r\n\r\n"
                 + request.body);
    socket.waitForConnected(patienceMs);
    socket.waitForDisconnected(patienceMs);
    const QByteArray reply = socket.readAll();
    // In "HTTP/1.1 200 OK" the status starts after nine characters. With no reply at all the
    // status becomes 0 and the body empty.
    return {reply.mid(9, 3).toInt(), reply.mid(reply.indexOf("\r\n\r\n") + 4)};
}

bool recovers(App &app)
{
    Millis lastBusy = app.rig.clock.now();
    return app.rig.until(
        [&] {
            const Extension &extension = app.ui().extension;
            if (app.hasAlert())
                app.press(Qt::Key_Escape);
            const bool isBusy = app.engine().stage.system().childCount() > 0 || app.engine().http.pending() > 0
                                || !extension.currentScreen() || !extension.canChangeScene() || extension.hasCover();
            // Any busy moment restarts the count: last busy at 5000 ms means recovered at 6200 ms.
            // A short gap between two requests therefore does not pass for rest.
            lastBusy = isBusy ? app.rig.clock.now() : lastBusy;
            return app.rig.clock.now() - lastBusy >= 1200ms;
        },
        longestTimeout);
}

} // namespace vindolo::test
