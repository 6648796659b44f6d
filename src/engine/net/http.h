// HTTP requests and downloads. Time-outs run on the engine's clock; a request ends with its owner.
#pragma once

#include "engine/files/files.h"
#include "engine/signal.h"
#include "engine/time/clock.h"

#include <QJsonValue>
#include <QMap>

class QNetworkAccessManager;

namespace vindolo {

struct HttpRequest {
    QByteArray method = "GET";
    QString address;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    std::optional<Path> bodyFile; ///< sent in place of `body`
    Millis timeout = 30s;         ///< counts from the last sign of life
    /// Bytes moved and bytes expected (-1 when unknown): of the file when one is sent, else of the reply.
    std::function<void(qint64, qint64)> onProgress;
    /// Waits for news rather than for an answer, so it does not count as work under way.
    bool isLongPoll = false;
    /// How many copies of it were sent before, by a sender that sends it again after a transport failure.
    int copiesBefore = 0;
    /// For a GET that changes the service: it goes out once, as every other method does.
    bool sendsOnce = false;

    bool isPlainGet() const { return method == "GET" && body.isEmpty() && !bodyFile; }
};

/// Every request but a plain GET carries one, a fresh one unless the sender sets it, so that a service which honours
/// it acts only once on the copies of one request.
inline constexpr auto idempotencyKeyHeader = "Idempotency-Key";
QByteArray newIdempotencyKey();

struct HttpResponse {
    /// `Redirect`: more than a few redirects in a row, or one to an address that is not followed.
    enum class Error { None, Network, Timeout, File, Redirect };

    Error error = Error::None;
    int status = 0; ///< 0 without a reply
    QByteArray body;
    QByteArray contentType;

    bool hasReply() const { return error == Error::None; }
    bool isSuccess() const { return hasReply() && status >= 200 && status < 300; }
    /// The body as an object or an array; undefined when it is neither.
    QJsonValue json() const;
};

class Http {
public:
    using Done = std::function<void(const HttpResponse &)>;

    Http(Clock &clock, Files &files);
    ~Http();

    /// Calls back exactly once and never from within this call, unless it is cancelled first.
    Handle send(HttpRequest request, Owner &owner, Done done = {});
    /// The file appears under its name only when it is whole and the status is a success.
    Handle download(HttpRequest request, const Path &target, Owner &owner, Done done);
    Handle download(const QString &address, const Path &target, Owner &owner, Done done);

    /// Requests under way, long polls aside.
    int pending() const;

    /// Every request just before it leaves; a listener may alter it.
    Signal<HttpRequest &> sending;

private:
    class Exchange;

    Clock &m_clock;
    Files &m_files;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::vector<std::shared_ptr<Exchange>> m_exchanges;
};

/// A request that carries a JSON object.
HttpRequest jsonRequest(const QByteArray &method, const QString &address, const QJsonObject &body);

} // namespace vindolo
