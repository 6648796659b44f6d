// Hands out upload slots, for the media of a quiz and for avatars.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::uploads {

QJsonValue slotForQuiz(Call &call);
QJsonValue slotForChannel(Call &call);

} // namespace vindolo::service::api::uploads
