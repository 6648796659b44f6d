// A quiz as a whole: making, reading, publishing and deleting it, and who may do which.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::quizzes {

QJsonValue styleSheets(Call &call);
QJsonValue create(Call &call);
QJsonValue show(Call &call);
QJsonValue update(Call &call);
QJsonValue remove(Call &call);
QJsonValue setLocation(Call &call);
QJsonValue removeLocation(Call &call);
/// The answer to a write of it, from its current state, for a copy of that write.
QJsonValue shown(Call &call, const QString &id);

/// Selects quizzes, called `q`, with the columns of their authors that `summary` needs.
inline constexpr auto selectWithAuthor = "SELECT q.*, display_name, channel_id, channel_short_name, avatar_uri "
                                         "FROM quizzes q CROSS JOIN users ON users._id = author_id ";

/// The quiz, when the signed-in user may open it. To all but its author an unpublished quiz does not exist.
Row readable(Call &call, const QString &id);
/// The quiz, when the signed-in user is its author.
Row own(Call &call, const QString &id);
/// What a card in a list shows.
QJsonObject summary(const Row &quiz);
/// Moves `updated_at` forward, which is how clients notice a change.
void touch(Call &call, const QString &id);

struct Place {
    double latitude = 0;
    double longitude = 0;
};

/// The place that the query gives by repeating the key.
Place placeIn(const Call &call, const QString &key);

} // namespace vindolo::service::api::quizzes
