// One request to the web service: its address with the token, its body, the success rule and the shape of its reply.
#pragma once

#include "data/json.h"
#include "engine/net/http.h"
#include "ws/reply.h"

namespace vindolo::ws {

/// How a failure is told to the user.
enum class Report {
    Standard,      ///< 401 leads to the sign-in screen; otherwise an alert
    Flagged,       ///< the same, but a 401 calls back too
    SignInWarning, ///< any status above 400 warns and leads to the sign-in screen; otherwise an alert
    AlertOnly,
    Silent,
};

/// A reply came, with a status below 202.
bool isAccepted(const HttpResponse &response);
/// The same, and it has a body.
bool isSuccess(const HttpResponse &response);
/// The "error.message" of a refusal; empty without one.
QString refusalOf(const HttpResponse &response);
/// Neither undecodable, nor empty of all fields, nor a refusal.
bool isContent(const QJsonValue &reply);

/// The record or list that a reply holds. A record that has an id must come with it.
template <class T>
std::optional<T> decoded(const QJsonValue &reply)
{
    auto result = isContent(reply) ? fromJson<T>(reply) : std::nullopt;
    if (!result)
        return result;
    // Each type takes one of these branches, so that their being alike is no slip.
    // NOLINTBEGIN(bugprone-branch-clone)
    if constexpr (requires { result->id; })
        return result->id.isEmpty() ? std::nullopt : result;
    else if constexpr (requires { result->referenceCode; })
        return result->referenceCode.isEmpty() ? std::nullopt : result;
    else if constexpr (requires { result->empty(); })
        return result->empty() && !reply.toArray().isEmpty() ? std::nullopt : result;
    else
        return result;
    // NOLINTEND(bugprone-branch-clone)
}

class Request {
public:
    Request(Frame &frame, const QByteArray &method, const QString &address);

    /// The value is escaped, and the key is not.
    Request &query(const QString &key, const QString &value);
    Request &query(const QString &key, qint64 value) { return query(key, QString::number(value)); }
    Request &queryIfSet(const QString &key, const QString &value);
    /// Fixed words, written as they are.
    Request &fixedQuery(const QString &words);
    /// The token goes last, unless one of these places it, replaces it or leaves it out.
    Request &token();
    Request &token(const QString &token);
    Request &anonymous();

    Request &body(const QJsonObject &bare);
    Request &body(const QString &rootKey, const QJsonObject &record) { return body({{rootKey, record}}); }
    Request &file(const Path &file);
    Request &header(const QByteArray &name, const QByteArray &value);
    Request &timeout(Millis time);
    Request &onProgress(std::function<void(qint64, qint64)> progressed);
    /// For a GET that spends something on the service, so that a lost answer is not followed by a second copy.
    Request &once();

    /// Standard unless this says otherwise. `first` runs before a failure is reported.
    Request &report(Report family, Action first = {});
    /// Sees every reply first, and answers whether it has dealt with it.
    Request &except(std::function<bool(const HttpResponse &)> handled);

    template <class T>
    Handle send(Owner &owner, Reply<T> done)
    {
        const auto accept = [done](const QJsonValue &reply) {
            auto result = decoded<T>(reply);
            const bool fits = result.has_value();
            if (fits)
                tell(done, std::move(result));
            return fits;
        };
        return dispatch(owner, accept, [done] { tell(done, std::nullopt); });
    }
    /// For a reply that only has to be JSON.
    Handle send(Owner &owner, const Done &done);
    /// `accept` answers whether the reply had the right shape; `failed` follows the report.
    Handle dispatch(Owner &owner, std::function<bool(const QJsonValue &)> accept, Action failed);
    /// For requests with rules of their own: whatever happens goes to the callback, unreported.
    Handle exchange(Owner &owner, Http::Done done);

private:
    class Delivery;

    Frame &m_frame;
    HttpRequest m_request;
    bool m_isTokenSettled = false;
    Report m_report = Report::Standard;
    Action m_beforeReport;
    std::function<bool(const HttpResponse &)> m_exception;
};

} // namespace vindolo::ws
