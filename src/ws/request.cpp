/*
 * Builds an HTTP request through chained setters and sends it for an owner. On the way out,
 * `exchange` settles the token and the idempotency key and gives the owner a Delivery, which does
 * the sending and any resending. On the way back, `dispatch` offers the response first to the
 * exception handler, then to the function that accepts the reply, and reports it as a failure if
 * neither takes it.
 */
#include "ws/request.h"

#include "engine/net/address.h"
#include "ws/frame.h"

#include <QUrl>

namespace vindolo::ws {

namespace {
constexpr int firstFailingStatus = 202;
/// Towards a web service that honours idempotency keys, a request that breaks off goes again after these pauses.
constexpr std::array resendPauses{1s, 3s, 9s};
/// A token goes out as it is stored, apart from characters that would end its place in the query.
constexpr auto plainInTokens = "+/=:,@!$*";
} // namespace

bool isAccepted(const HttpResponse &response)
{
    // With the limit at 202, the statuses 200 and 201 pass, while 202 and 204 count as failures.
    return response.hasReply() && response.status < firstFailingStatus;
}

bool isSuccess(const HttpResponse &response)
{
    return isAccepted(response) && !response.body.isEmpty();
}

QString refusalOf(const HttpResponse &response)
{
    return response.json()["error"]["message"].toString();
}

bool isContent(const QJsonValue &reply)
{
    // An array passes even when empty. An object needs at least one field and no "error" object,
    // so {} fails here, while an "error" that is a plain string does not stop it.
    return reply.isArray() || (!reply.toObject().isEmpty() && !reply["error"].isObject());
}

Request::Request(Frame &frame, const QByteArray &method, const QString &address)
    : m_frame(frame), m_request{.method = method, .address = address}
{}

Request &Request::query(const QString &key, const QString &value)
{
    return fixedQuery(key + '=' + urlEscape(value));
}

Request &Request::queryIfSet(const QString &key, const QString &value)
{
    return value.isEmpty() ? *this : query(key, value);
}

Request &Request::fixedQuery(const QString &words)
{
    // The first parameter follows a question mark and later ones an ampersand: "walls.json"
    // becomes "walls.json?a=1", then "walls.json?a=1&b=2".
    m_request.address += (m_request.address.contains('?') ? '&' : '?') + words;
    return *this;
}

Request &Request::token()
{
    return token(m_frame.storage.user().token);
}

Request &Request::token(const QString &token)
{
    // Keeps `exchange` from adding the current user's token as well.
    m_isTokenSettled = true;
    return fixedQuery("authentication_token=" + QUrl::toPercentEncoding(token, plainInTokens));
}

Request &Request::anonymous()
{
    // Settled without a token, so none is added on sending.
    m_isTokenSettled = true;
    return *this;
}

Request &Request::body(const QJsonObject &bare)
{
    m_request.body = json::encode(bare);
    return header("Content-Type", "application/json");
}

Request &Request::file(const Path &file)
{
    m_request.bodyFile = file;
    return *this;
}

Request &Request::header(const QByteArray &name, const QByteArray &value)
{
    m_request.headers.insert(name, value);
    return *this;
}

Request &Request::timeout(Millis time)
{
    m_request.timeout = time;
    return *this;
}

Request &Request::onProgress(std::function<void(qint64, qint64)> progressed)
{
    m_request.onProgress = std::move(progressed);
    return *this;
}

Request &Request::once()
{
    m_request.sendsOnce = true;
    return *this;
}

Request &Request::report(Report family, Action first)
{
    m_report = family;
    m_beforeReport = std::move(first);
    return *this;
}

Request &Request::except(std::function<bool(const HttpResponse &)> handled)
{
    m_exception = std::move(handled);
    return *this;
}

Handle Request::send(Owner &owner, const Done &done)
{
    const auto accept = [done](const QJsonValue &reply) {
        // When only success matters, {} is a good answer too, although isContent refuses it.
        const bool fits = isContent(reply) || reply == QJsonObject();
        if (fits)
            tell(done, true);
        return fits;
    };
    return dispatch(owner, accept, [done] { tell(done, false); });
}

Handle Request::dispatch(Owner &owner, std::function<bool(const QJsonValue &)> accept, Action failed)
{
    // The members are copied because the request object may be gone when the response arrives. The
    // owner is held by reference.
    return exchange(owner, [&frame = m_frame, &owner, family = m_report, first = m_beforeReport, handled = m_exception,
                            accept = std::move(accept), failed = std::move(failed)](const HttpResponse &response) {
        // The exception handler sees each response first, even a successful one. `accept` both
        // judges the reply and delivers it, so a reply of the wrong shape falls through to the
        // report.
        if ((handled && handled(response)) || (isSuccess(response) && accept(response.json())))
            return;
        tell(first);
        frame.report(family, response, owner, failed);
    });
}

/// One request, sent again by itself after a transport failure when that is safe, and the action that it is part of.
class Request::Delivery final : public Task, public std::enable_shared_from_this<Delivery> {
public:
    Delivery(Frame &frame, HttpRequest request, std::shared_ptr<Frame::Attempt> attempt, Http::Done done)
        : m_frame(frame), m_request(std::move(request)), m_attempt(std::move(attempt)), m_done(std::move(done))
    {
        // Resending needs a web service that honours keys, which keep a repeated change from being
        // made twice. Plain GETs and addresses outside the endpoint are therefore sent once.
        m_mayResend = !m_request.isPlainGet() && m_frame.honoursKeys()
                      && m_request.address.startsWith(m_frame.storage.endpoint());
    }

    void send()
    {
        m_request.copiesBefore = int(m_tries);
        // The captured pointer keeps this object alive until the response has been handled.
        m_frame.ui.engine.http.send(m_request, m_inner, [this, keepAlive = shared_from_this()](const auto &response) {
            // Only a network error leads to another try. The three pauses allow four sends at
            // most, with 13 seconds of waiting between them in all.
            if (response.error == HttpResponse::Error::Network && m_mayResend && m_tries < resendPauses.size())
                return resendLater();
            finish();
            // Marked before the callback runs, so that a retry started from there already finds
            // the attempt marked as lost.
            if (!response.hasReply() && m_attempt)
                m_attempt->lost();
            tell(m_done, response);
        });
    }

private:
    void resendLater()
    {
        m_frame.ui.clock.after(resendPauses.at(m_tries++), m_inner, [this, keepAlive = shared_from_this()] { send(); });
    }

    // Ends both a request under way and a resend that waits for the clock, as both run for
    // m_inner.
    void onCancel() override { m_inner.release(); }

    Frame &m_frame;
    HttpRequest m_request;
    std::shared_ptr<Frame::Attempt> m_attempt;
    Http::Done m_done;
    bool m_mayResend = false;
    std::size_t m_tries = 0;
    Owner m_inner;
};

Handle Request::exchange(Owner &owner, Http::Done done)
{
    // Reached with the token unsettled when neither `token` nor `anonymous` was called; the
    // current user's is the default.
    if (!m_isTokenSettled)
        token();
    // Set here, so that the copies that the frame sends again carry it too.
    auto attempt = m_request.isPlainGet() ? nullptr : m_frame.attemptOf(owner);
    if (!m_request.isPlainGet())
        m_request.headers.insert(idempotencyKeyHeader, attempt ? attempt->keyFor(m_request) : newIdempotencyKey());
    const auto delivery = std::make_shared<Delivery>(m_frame, m_request, std::move(attempt), std::move(done));
    // Adopted before it is sent, so that the owner can already cancel it when the sending starts.
    const Handle handle = owner.adopt(delivery);
    delivery->send();
    return handle;
}

} // namespace vindolo::ws
