/*
 * Works out its figures with SQL when asked, and keeps no counters of its own. The figures of a
 * quiz use one `Selection`, carrying the period and an optional class, for both the totals and the
 * picks of each answer, so that the two cover the same runs. Whatever is read by class first
 * passes `requireTeacherOf`, which throws. The figures of a user come from a single statement, and
 * the class scores rank each pupil's runs with window functions.
 */
#include "api/statistics.h"

#include "api/quizzes.h"

namespace vindolo::service::api::statistics {
namespace {

constexpr qint64 endOfTimeSeconds = 1'000'000'000'000;

void requireTeacherOf(Call &call, const QString &classId)
{
    if (!call.accounts().teachesClass(call.user(), classId))
        throw Refusal::forbidden("Only the teacher of a class may read its results.");
}

/// The runs that the statistics of a quiz cover, as SQL that goes on with the caller's own conditions.
struct Selection {
    // Goes straight after the FROM part. The columns carry no table name, so `quiz_id`,
    // `created_at` and `user_id` must be unambiguous among the tables joined there.
    QString where;
    // In the order of the question marks in `where`; a new condition and its value are added
    // together.
    Bindings values;
};

// With `from_time` and `to_time` both 100, the bounds are 100000 and, exclusive, 101000
// milliseconds: the whole of second 100.
Selection selectedRuns(Call &call, const QString &quizId)
{
    // Both ends are whole seconds and belong to the interval.
    Selection selection{" WHERE quiz_id = ? AND created_at >= ? AND created_at < ?",
                        {quizId, call.number("from_time").value_or(0) * 1000,
                         (call.number("to_time").value_or(endOfTimeSeconds) + 1) * 1000}};
    if (const QString classId = call.query().value("group_id"); !classId.isEmpty()) {
        requireTeacherOf(call, classId);
        selection.where += " AND user_id IN (SELECT user_id FROM class_members WHERE class_id = ?)";
        selection.values << classId;
    }
    return selection;
}

/// Every answer gets an entry, in the order of the boxes, since the screen draws one box for each entry.
QJsonArray countsByQuestion(Call &call, const QString &quizId, const Selection &runs)
{
    Database &db = call.db();
    QHash<QString, qint64> picks;
    for (const Row &answer : db.rows("SELECT answer_id, count(*) AS picks FROM runs JOIN inputs ON run_id = _id"
                                         + runs.where + " GROUP BY answer_id",
                                     runs.values))
        picks.insert(answer.text("answer_id"), answer.integer("picks"));

    QJsonArray questions;
    for (const Row &question :
         db.rows("SELECT _id FROM questions WHERE quiz_id = ? ORDER BY order_idx, seq", {quizId})) {
        // An answer nobody picked has no row in the grouped result, and `picks.value` gives 0 for
        // it. Picks of 3 for A and 1 for C come out as 3, 0, 1 for the answers A, B, C.
        QJsonArray counts;
        for (const Row &answer :
             db.rows("SELECT _id FROM answers WHERE question_id = ? ORDER BY order_idx, seq", {question.id()}))
            counts.append(QJsonObject{{"answer_id", answer.id()}, {"count", picks.value(answer.id())}});
        questions.append(QJsonObject{{"question_id", question.id()}, {"input_counts", counts}});
    }
    return questions;
}

} // namespace

// The first half of `duels` holds the user's runs against others' battles, the second half others'
// runs against the user's own. UNION ALL keeps duels with equal scores apart. A challenge of 500
// answered with 400 and 600 makes two battles, one won; a tie is not won. The three subqueries are
// aggregates without GROUP BY, so each gives one row and `value()` has one to take, even for a
// user without runs.
QJsonValue ofUser(Call &call)
{
    const QString userId = call.query().has("friend_id") ? call.query().value("friend_id") : call.user().id();
    // A battle counts for both sides, once for each run played against it. An average over nothing is left out.
    return call.db()
        .row(R"(
        WITH duels (mine, theirs) AS (
            SELECT answer.score, challenge.score FROM runs answer
                JOIN battles ON reference_code = answer.battle_code JOIN runs challenge ON challenge._id = run_id
                WHERE answer.user_id = ?1 AND answer.closed_at IS NOT NULL AND challenge.user_id <> ?1
            UNION ALL
            SELECT challenge.score, answer.score FROM battles
                JOIN runs challenge ON challenge._id = run_id JOIN runs answer ON answer.battle_code = reference_code
                WHERE battles.user_id = ?1 AND answer.closed_at IS NOT NULL AND answer.user_id <> ?1)
        SELECT * FROM
            (SELECT count(*) AS open_sessions_count, count(closed_at) AS closed_sessions_count,
                    count(closed_at) AS quizzes_taken, avg(time) AS average_session_time,
                    avg(correctness_rate) FILTER (WHERE poll IS NOT 1) AS average_correctness_rate
             FROM runs LEFT JOIN quizzes ON quizzes._id = quiz_id WHERE user_id = ?1),
            (SELECT count(*) AS created_quizzes_count,
                    coalesce(avg(nullif(number_of_stars, 0)), 0) AS created_quizzes_average_rating
             FROM quizzes WHERE author_id = ?1),
            (SELECT count(*) AS nb_of_battles, count(*) FILTER (WHERE mine > theirs) AS nb_of_battles_won FROM duels))",
             {userId})
        .value()
        .json();
}

QJsonValue ofQuiz(Call &call)
{
    const QString quizId = quizzes::own(call, call.query().value("quiz_id")).id();
    const Selection runs = selectedRuns(call, quizId);
    // `count(closed_at)` passes over NULL, so an open run counts in the total alone. An aggregate
    // without GROUP BY gives a row even when no run matches.
    QJsonObject record =
        call.db()
            .row("SELECT count(*) AS total_sessions_count, count(closed_at) AS closed_sessions_count FROM runs"
                     + runs.where,
                 runs.values)
            .value()
            .json();
    record["stats_by_question"] = countsByQuestion(call, quizId, runs);
    return record;
}

// The window `pupil` has no order of its own, so the count and the average span all the closed
// runs of a pupil; an ORDER BY in it would turn them into running figures. Only `row_number` adds
// one. By score, runs of 70, 90 and 90 give the later 90 with a count of 3. A pupil without a
// closed run has no row.
QJsonValue classScores(Call &call)
{
    const QString classId = call.query().value("group_id");
    requireTeacherOf(call, classId);
    // A row is a pupil's last run (or the best, without `user_last`), with the count and average of all of them.
    const QList<Row> pupils =
        call.db().rows(R"(
        SELECT * FROM (
            SELECT runs._id, quiz_id, score, time, correctness_rate, closed_at, display_name,
                   count(*) OVER pupil AS total_sessions, avg(correctness_rate) OVER pupil AS average_correctness_rate,
                   row_number() OVER (pupil ORDER BY iif(?1, closed_at, score) DESC, runs.seq DESC) AS place
            FROM class_members JOIN users ON users._id = class_members.user_id JOIN runs USING (user_id)
            WHERE class_id = ?2 AND role <> ?3 AND quiz_id = ?4 AND closed_at IS NOT NULL
            WINDOW pupil AS (PARTITION BY user_id))
        WHERE place = 1 ORDER BY display_name COLLATE NOCASE)",
                       {call.query().value("user_last") == "true", classId, role::teacher, call.param("quiz")});
    QJsonArray entries;
    for (const Row &pupil : pupils) {
        QJsonObject entry = pupil.pick({"_id", "quiz_id", "score", "time", "correctness_rate", "closed_at",
                                        "total_sessions", "average_correctness_rate"});
        entry["user"] = pupil.pick({"display_name"});
        entries.append(entry);
    }
    return pageOf(entries, entries.size());
}

} // namespace vindolo::service::api::statistics
