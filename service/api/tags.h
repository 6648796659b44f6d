// Tag words: the stock categories of each language, and suggestions from the tags of public quizzes.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::tags {

QJsonValue categories(Call &call);
QJsonValue suggestions(Call &call);

/// Records a quiz's tags for the suggestions, and returns them as the quiz keeps them.
QJsonArray assign(Call &call, const QString &quizId, const QStringList &words);

} // namespace vindolo::service::api::tags
