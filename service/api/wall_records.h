// A wall as the interface shows it.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::walls {

/// {`id`, `name`, `avatar_uri`}
QJsonObject sender(const Row &user);
/// What the wall is about; also the payload of its push notifications.
QJsonObject custom(Call &call, const Row &wall);
QJsonObject record(Call &call, const Row &wall);

} // namespace vindolo::service::api::walls
