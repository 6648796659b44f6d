// The questions of a quiz and their answers.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::questions {

QJsonValue create(Call &call);
QJsonValue update(Call &call);
QJsonValue remove(Call &call);
QJsonValue removeAnswers(Call &call);
/// The answer to a write of it, from its current state, for a copy of that write.
QJsonValue shown(Call &call, const QString &id);

/// The questions in play order, each with its answers and canvases.
QJsonArray records(Call &call, const QString &quizId);
/// The ids of the canvases of all questions and answers.
QJsonArray canvasIds(Call &call, const QString &quizId);

} // namespace vindolo::service::api::questions
