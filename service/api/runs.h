// A run of a quiz (a "quiz session"): its start, its inputs, its end, and looking at it afterwards.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::runs {

QJsonValue start(Call &call);
QJsonValue input(Call &call);
QJsonValue close(Call &call);
/// The answer to a write of it, from its current state, for a copy of that write.
QJsonValue shown(Call &call, const QString &id);
QJsonValue abort(Call &call);
QJsonValue show(Call &call);
QJsonValue history(Call &call);

} // namespace vindolo::service::api::runs
