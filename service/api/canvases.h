// Stored canvases: the cover of a quiz, and the pictures, texts and sound of its questions and answers.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::canvases {

QJsonValue create(Call &call);
QJsonValue update(Call &call);
/// The answer to a write of it, from its current state, for a copy of that write.
QJsonValue shown(Call &call, const QString &id);

/// The canvas with that id; undefined when there is none.
QJsonValue record(Call &call, const QJsonValue &id);
/// Refuses an id that names no canvas of the signed-in user. No id at all passes.
void requireOwn(Call &call, const QJsonValue &id);
/// Deletes those of the canvases that nothing of the signed-in user shows any more.
void sweep(Call &call, const QJsonArray &ids);

} // namespace vindolo::service::api::canvases
