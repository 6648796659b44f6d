// What a player sends after a run: a rating, a message to the author, or an entry to the prize competition.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::feedback {

QJsonValue give(Call &call);
QJsonValue enterCompetition(Call &call);

} // namespace vindolo::service::api::feedback
