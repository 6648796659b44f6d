// Requests about one's own account: signing up and in, the profile, devices and classes.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::users {

QJsonValue nameAvailable(Call &call);
QJsonValue emailAvailable(Call &call);
QJsonValue signUp(Call &call);
/// Checks the password of a sign-in on a worker thread, within the limits on failures, and calls `passed` back on the
/// server's thread when it matches. Every other outcome is answered here.
void checkPassword(Service &service, const Request &request, const Responder &responder,
                   const std::function<void()> &passed);
/// Once `checkPassword` has passed.
QJsonValue signIn(Call &call);
/// The token check, and the exchange of a short-lived or social-network token for a sign-in.
QJsonValue current(Call &call);
QJsonValue update(Call &call);
QJsonValue registerDevice(Call &call);
QJsonValue classes(Call &call);

/// Refuses unless the channel is the signed-in user's.
void requireOwnChannel(Call &call, const QString &channelId);

} // namespace vindolo::service::api::users
