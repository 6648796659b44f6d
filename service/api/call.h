// One request to the interface as its handler sees it: who asks, with what, and the store to answer from.
#pragma once

#include "api/fields.h"
#include "service.h"

namespace vindolo::service::api {

/// A new password with the hash that was made for it off the server's thread.
struct HashedPassword {
    QString password;
    QString hash;
};

/// Thrown from a handler that sets a password which has no hash yet. Nothing is kept of what the handler did: the
/// request is served again once a worker has made the hash.
struct PasswordToHash : std::exception {
    explicit PasswordToHash(QString wanted) : password(std::move(wanted)) {}
    const char *what() const noexcept override { return "a new password waits for its hash"; }

    QString password;
};

/// Inside a handler, our own addresses are in their stored form, in the body as well as in the reply.
class Call {
public:
    Call(Service &service, const Request &request, std::optional<HashedPassword> hashed = {});

    Service &service() const { return m_service; }
    Database &db() const { return m_service.db(); }
    Accounts &accounts() const { return m_service.accounts(); }
    qint64 now() const { return m_now; }

    /// The signed-in user. Refuses with 401 when the token is missing or unknown.
    const Row &user();
    QString token() const { return query().value("authentication_token"); }
    /// Hands out the hash that came with the call, and throws `PasswordToHash` when there is none.
    PasswordHasher passwordHasher() const;

    /// The caller's network: its IPv4 address, or the /64 of its IPv6 one.
    QString peer() const { return m_request.peer; }
    QString param(const QString &name) const { return m_request.params.value(name); }
    const Query &query() const { return m_request.query; }
    /// A query value that must be a number, not below 0, when it is there. A fraction is dropped.
    std::optional<qint64> number(const QString &key) const;
    /// The JSON body; empty when none was sent.
    Fields body() const;

    /// A record with its addresses completed for this client.
    QJsonValue published(const QJsonValue &record) const;
    /// The response that carries a handler's reply, published.
    Response answer(const QJsonValue &reply, int status) const;

    /// For effects outside the database, which must not happen when the request is rolled back.
    void afterCommit(std::function<void()> effect) { m_effects.push_back(std::move(effect)); }
    void runEffects();

private:
    Service &m_service;
    const Request &m_request;
    qint64 m_now;
    std::optional<HashedPassword> m_hashed;
    std::optional<Row> m_user;
    std::vector<std::function<void()>> m_effects;
};

/// A slice of a list, as `LIMIT ? OFFSET ?` takes it.
struct Slice {
    qint64 limit = 0;
    qint64 offset = 0;

    /// From the query keys `page` (counted from 0) and `per_page`.
    static Slice byPage(const Call &call);
    /// From the query keys `limit` and `offset`.
    static Slice byOffset(const Call &call);
};

/// {"page": entries, "total_count": total}
QJsonObject pageOf(const QJsonArray &entries, qint64 total);
/// The reply of a request that has nothing else to say.
QJsonObject success();

} // namespace vindolo::service::api
