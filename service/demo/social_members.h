// Who is on the social network: the sample accounts that use the application, and friends who could be invited.
#pragma once

#include <QJsonObject>
#include <QList>

#include <optional>

namespace vindolo::service::demo {

struct Member {
    QString id;
    QString name;
    QString avatar;
    QString email;

    /// As an entry of a friend list.
    QJsonObject entry(const QString &origin) const;
};

/// They are all friends of one another.
QList<Member> appUsers();
QList<Member> invitableFriends();
std::optional<Member> findMember(const QString &id);

} // namespace vindolo::service::demo
