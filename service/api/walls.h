// Walls: the threads in which people hear of a shared quiz, a battle or feedback, and answer each other.
#pragma once

#include "api/call.h"

namespace vindolo::service::api::walls {

QJsonValue list(Call &call);
QJsonValue shareQuiz(Call &call);
QJsonValue shareBattle(Call &call);
QJsonValue reply(Call &call);
/// The answer to a write of it, from its current state, for a copy of that write.
QJsonValue shown(Call &call, const QString &id);
/// Takes a wall out of the user's list, until something new happens on it.
QJsonValue dismiss(Call &call);
QJsonValue dismissAll(Call &call);

/// Starts a wall between the signed-in user and the quiz's author.
void startFeedback(Call &call, const Row &quiz, const QString &message);
/// Tells the walls of a battle that the signed-in user has played it.
void announceResult(Call &call, const QString &battleCode);

} // namespace vindolo::service::api::walls
