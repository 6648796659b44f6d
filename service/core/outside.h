// What the service needs from the outside world. Each is optional: without it, that one feature is off.
#pragma once

#include <QJsonObject>

#include <functional>
#include <optional>

namespace vindolo::service {

struct PushMessage {
    QString deviceToken;
    QString alert;
    int badge = 1;
    QJsonObject custom; ///< The wall's `custom`, with the recipient as `user_id` and `user_name`.
};

struct SocialIdentity {
    QString id; ///< The user's id at the social network.
    QString name;
};

struct Outside {
    /// Delivers a notification to one device. Called after the change that caused it has been stored.
    std::function<void(const PushMessage &)> push;
    /// Tells whose social-network access token this is, or nothing when it is not valid.
    std::function<std::optional<SocialIdentity>(const QString &accessToken)> verifySocialToken;
};

} // namespace vindolo::service
