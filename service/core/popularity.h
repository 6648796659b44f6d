// How often each quiz has been played, ever and lately.
//
// Ranking by runs since some time would have to count every recent run on every request. Instead each quiz carries
// `recent_takes`, its runs since one shared point in time, and moving that point only visits the runs it passes.
#pragma once

#include "store/database.h"

namespace vindolo::service::popularity {

void countTake(Database &db, const QString &quizId, qint64 closedAt);
/// Makes `recent_takes` the number of runs closed at or after that time.
void countSince(Database &db, qint64 since);

} // namespace vindolo::service::popularity
