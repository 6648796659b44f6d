#include "engine/net/http.h"

#include "engine/net/address.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cstring>

namespace vindolo {

namespace {
constexpr qint64 largestReply = 64 << 20;
constexpr int mostRedirects = 5;
constexpr int temporaryRedirect = 307;
constexpr int permanentRedirect = 308;
constexpr std::array redirects{301, 302, 303, temporaryRedirect, permanentRedirect};

/// Whether the server may see the request twice without harm. Qt sends a request again on its own when a kept-alive
/// connection closes before the answer; for anything but a plain GET that could store one upload twice.
bool isSafeToRepeat(const HttpRequest &request, const QByteArray &body)
{
    return request.method == "GET" && body.isEmpty() && !request.sendsOnce;
}

/// The body of a request that must go out once. Qt rewinds the body before it sends a request again, so refusing every
/// rewind turns the repeat into a failure of this one request. Redirects are followed with a new body (see `finished`).
class OnceOnlyBody final : public QIODevice {
public:
    OnceOnlyBody(QByteArray bytes, QObject *parent) : QIODevice(parent), m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool reset() override { return false; }
    // Sequential, or Qt sends a request with a body again although the rewind is refused.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        const qint64 count = std::min(most, m_bytes.size() - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};
} // namespace

class Http::Exchange : public Task, public std::enable_shared_from_this<Exchange> {
public:
    Exchange(Http &http, HttpRequest request, Done done)
        : m_http(http), m_request(std::move(request)), m_done(std::move(done))
    {}

    bool isLongPoll() const { return m_request.isLongPoll; }

    void start()
    {
        const auto body = m_request.bodyFile ? m_http.m_files.read(*m_request.bodyFile) : m_request.body;
        if (!body || !isWebAddress(m_request.address)) {
            const auto error = body ? HttpResponse::Error::Network : HttpResponse::Error::File;
            QTimer::singleShot(0, &m_context, [this, error] { end({.error = error}); });
            return;
        }
        m_body = *body;
        open();
    }

private:
    void open()
    {
        m_reply = openReply();
        QObject::connect(m_reply, &QNetworkReply::finished, &m_context, [this] { finished(); });
        QObject::connect(m_reply, &QNetworkReply::uploadProgress, &m_context,
                         [this](qint64 sent, qint64 total) { progress(m_request.bodyFile.has_value(), sent, total); });
        QObject::connect(m_reply, &QNetworkReply::downloadProgress, &m_context, [this](qint64 got, qint64 total) {
            if (got > largestReply)
                end({.error = HttpResponse::Error::Network});
            else
                progress(!m_request.bodyFile, got, total);
        });
        restartTimeout();
    }

    QNetworkReply *openReply()
    {
        QNetworkRequest request{QUrl(m_request.address)};
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setHeader(QNetworkRequest::UserAgentHeader, "Vindolo");
        for (const auto &[name, value] : m_request.headers.asKeyValueRange())
            request.setRawHeader(name, value);

        if (!m_http.m_network)
            m_http.m_network = std::make_unique<QNetworkAccessManager>();
        QNetworkAccessManager &network = *m_http.m_network;
        if (isSafeToRepeat(m_request, m_body)) {
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            return network.get(request);
        }
        // Qt would follow a redirect by rewinding the body, which the device below refuses; we follow it ourselves.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // The body is handed over as a device that the reply owns, so that Qt cannot send it a second time. Without
        // the length, or with buffering, Qt waits for the device to end, which a sequential device never announces.
        request.setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto *once = new OnceOnlyBody(m_body, nullptr);
        QNetworkReply *reply = network.sendCustomRequest(request, m_request.method, once);
        once->setParent(reply);
        return reply;
    }

    void finished()
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (std::ranges::find(redirects, status) == redirects.end() || target.isEmpty())
            return end(collect());
        const QUrl next = m_reply->url().resolved(target);
        // As Qt's no-less-safe policy: never from https down to http.
        if (++m_redirects > mostRedirects || !isWebAddress(next.toString())
            || (m_reply->url().scheme() == "https" && next.scheme() != "https"))
            return end({.error = HttpResponse::Error::Redirect});
        // A 307 or 308 asks for the same request at the new address; the others for a GET of it, as Qt has it.
        if (status != temporaryRedirect && status != permanentRedirect) {
            m_request.method = "GET";
            m_request.headers.remove("Content-Type");
            m_request.headers.remove(idempotencyKeyHeader);
            m_body.clear();
        }
        m_request.address = next.toString(QUrl::FullyEncoded);
        drop();
        open();
    }

    void restartTimeout()
    {
        m_timers.release();
        m_http.m_clock.after(m_request.timeout, m_timers, [this] { end({.error = HttpResponse::Error::Timeout}); });
    }

    void progress(bool report, qint64 moved, qint64 total)
    {
        const auto keepAlive = shared_from_this();
        restartTimeout();
        if (report && moved > 0 && m_request.onProgress)
            m_request.onProgress(moved, total);
    }

    HttpResponse collect() const
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt reports failing statuses as errors too; only those below its content errors are the transport's.
        const auto error = m_reply->error();
        if (status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
            return {.error = HttpResponse::Error::Network};
        return {.status = status,
                .body = m_reply->isReadable() ? m_reply->readAll() : QByteArray(),
                .contentType = m_reply->rawHeader("Content-Type")};
    }

    void end(const HttpResponse &response)
    {
        if (isOver())
            return;
        const auto keepAlive = shared_from_this();
        finish();
        onCancel();
        if (m_done)
            m_done(response);
    }

    void onCancel() override
    {
        drop();
        std::erase(m_http.m_exchanges, shared_from_this());
    }

    void drop()
    {
        m_timers.release();
        if (m_reply) {
            m_reply->disconnect(&m_context);
            if (m_reply->isRunning())
                m_reply->abort();
            m_reply->deleteLater();
        }
    }

    Http &m_http;
    HttpRequest m_request;
    Done m_done;
    QByteArray m_body;
    int m_redirects = 0;
    QPointer<QNetworkReply> m_reply;
    QObject m_context;
    Owner m_timers;
};

QJsonValue HttpResponse::json() const
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue::Undefined;
}

Http::Http(Clock &clock, Files &files) : m_clock(clock), m_files(files) {}

Http::~Http()
{
    for (const auto &exchange : std::vector(m_exchanges))
        exchange->cancel();
}

QByteArray newIdempotencyKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

Handle Http::send(HttpRequest request, Owner &owner, Done done)
{
    if (!request.isPlainGet() && !request.headers.contains(idempotencyKeyHeader))
        request.headers.insert(idempotencyKeyHeader, newIdempotencyKey());
    sending.emit(request);
    const auto exchange = std::make_shared<Exchange>(*this, std::move(request), std::move(done));
    m_exchanges.push_back(exchange);
    exchange->start();
    return owner.adopt(exchange);
}

Handle Http::download(HttpRequest request, const Path &target, Owner &owner, Done done)
{
    return send(std::move(request), owner, [this, target, done = std::move(done)](HttpResponse response) {
        if (response.isSuccess() && !m_files.write(target, response.body))
            response.error = HttpResponse::Error::File;
        if (done)
            done(response);
    });
}

Handle Http::download(const QString &address, const Path &target, Owner &owner, Done done)
{
    return download(HttpRequest{.address = address}, target, owner, std::move(done));
}

int Http::pending() const
{
    return int(std::ranges::count_if(m_exchanges, [](const auto &exchange) { return !exchange->isLongPoll(); }));
}

HttpRequest jsonRequest(const QByteArray &method, const QString &address, const QJsonObject &body)
{
    return {.method = method,
            .address = address,
            .headers = {{"Content-Type", "application/json"}},
            .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

} // namespace vindolo
