/*
 * Keeps each quiz's two counts in step with its closed runs and with the one time in
 * `popularity_window` from which recent runs count.
 */
#include "core/popularity.h"

namespace vindolo::service::popularity {

void countTake(Database &db, const QString &quizId, qint64 closedAt)
{
    // The comparison adds 1 or 0, so a run closed before the window raises only the total.
    db.run("UPDATE quizzes SET number_of_takes = number_of_takes + 1, "
           "recent_takes = recent_takes + (? >= (SELECT since FROM popularity_window)) WHERE _id = ?",
           {closedAt, quizId});
}

void countSince(Database &db, qint64 since)
{
    const qint64 current = db.value("SELECT since FROM popularity_window").toInteger();
    const QList<Row> passed = db.rows("SELECT quiz_id, count(*) AS takes FROM runs INDEXED BY runs_by_closing "
                                      "WHERE closed_at >= ? AND closed_at < ? GROUP BY quiz_id",
                                      {std::min(since, current), std::max(since, current)});
    if (passed.isEmpty())
        return; // the counts hold for both times, so nothing needs writing
    // Moving from 100 to 200 takes away the runs closed from 100 to 199; moving back adds them
    // again.
    const int sign = since < current ? 1 : -1;
    for (const Row &quiz : passed) {
        db.run("UPDATE quizzes SET recent_takes = recent_takes + ? WHERE _id = ?",
               {sign * quiz.integer("takes"), quiz["quiz_id"]});
    }
    db.run("UPDATE popularity_window SET since = ?", {since});
}

} // namespace vindolo::service::popularity
