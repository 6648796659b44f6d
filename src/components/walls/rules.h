// What a wall says to the user who looks at it.
#pragma once

#include "data/wall.h"
#include "library/language.h"

namespace vindolo {

QString senderName(const WallCustom &custom);
QString headlineOf(const Wall &wall, const QString &viewerId, const Language &language);
/// Both in seconds since 1970. The first two minutes are not counted, which allows for clocks that differ.
QString relativeTime(qint64 stamp, qint64 now, const Language &language);
/// Whether the viewer has been sent a quiz or a battle, and has no result on it yet.
bool invitesToPlay(const Wall &wall, const QString &viewerId);
/// A battle's results with the challenger's own, the best first; none until somebody has answered the challenge.
std::vector<BattleResult> rankingOf(const Wall &wall);
/// "60%"
QString rateOf(const BattleResult &result);

} // namespace vindolo
