// The friend list, which also holds class mates, and the search for people to put on it.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::friends {

QJsonValue search(Call &call);
QJsonValue list(Call &call);
QJsonValue add(Call &call);
QJsonValue remove(Call &call);

/// The ids of everyone on the signed-in user's list.
QJsonArray ids(Call &call);

} // namespace vindolo::service::api::friends
