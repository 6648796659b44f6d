// Figures over many runs: of a user, of a quiz for its author, and of a class for its teacher.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::statistics {

QJsonValue ofUser(Call &call);
QJsonValue ofQuiz(Call &call);
QJsonValue classScores(Call &call);

} // namespace vindolo::service::api::statistics
