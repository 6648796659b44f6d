// A sample user who acts through the interface, just as the application would for them.
#pragma once

#include "service.h"

#include <map>

namespace vindolo::service::demo {

/// Requests throw unless they succeed.
class Actor {
public:
    Actor(Service &service, const QString &userId);

    const Row &user() const { return m_user; }

    QJsonValue get(const QString &path) const { return send("GET", path, {}, {}); }
    QJsonValue post(const QString &path, const QJsonObject &body, const Query &query = {}) const
    {
        return send("POST", path, query, body);
    }
    QJsonValue put(const QString &path, const QJsonObject &body, const Query &query = {}) const
    {
        return send("PUT", path, query, body);
    }
    /// Returns the address of the stored file.
    QString upload(const QString &file, const QString &quizId = {}) const;

private:
    QJsonValue send(const QByteArray &method, const QString &path, Query query, const QJsonObject &body) const;

    Service &m_service;
    Row m_user;
    QString m_token;
};

/// The sample users by user name.
using Cast = std::map<QString, Actor>;

inline constexpr qint64 minuteMs = 60 * 1000;
inline constexpr qint64 hourMs = 60 * minuteMs;
inline constexpr qint64 dayMs = 24 * hourMs;

} // namespace vindolo::service::demo
