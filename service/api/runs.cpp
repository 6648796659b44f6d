/*
 * A run is started, gathers inputs and is closed, and `closed_at` marks the divide. Until it is
 * set, inputs are stored as rows of their own, and closing adds them up into the score kept on the
 * run's row. After that, a late input or a second close leaves the result as it is. A run started
 * with a battle's code also shows the challenger's run beside it, when there is one, and is
 * announced on the walls when it closes.
 */
#include "api/runs.h"

#include "api/battles.h"
#include "api/quizzes.h"
#include "api/walls.h"
#include "core/popularity.h"
#include "core/scoring.h"
#include "core/secrets.h"

namespace vindolo::service::api::runs {
namespace {

// The most that one input can add to a run's time: 86,400,000 ms. It is a double because
// `std::min` needs both arguments of one type.
constexpr double longestAnswerMs = 24 * 60 * 60 * 1000;

Row find(Call &call, const QString &id)
{
    const auto run = call.db().row("SELECT * FROM runs WHERE _id = ?", {id});
    if (!run)
        throw Refusal::missing("run");
    return *run;
}

Row ownRun(Call &call)
{
    Row run = find(call, call.param("run"));
    if (run.text("quiz_id") != call.param("quiz"))
        throw Refusal::missing("run");
    if (run.text("user_id") != call.user().id())
        throw Refusal::forbidden("This run is someone else's.");
    return run;
}

bool mayRead(Call &call, const Row &run)
{
    const Row &user = call.user();
    // The grounds are tried in turn until one holds. The quiz's author has theirs through the
    // `quizzes` row, so it ends when the quiz is deleted, while the taker's remains.
    return run.text("user_id") == user.id() || call.accounts().teachesPupil(user, run.text("user_id"))
           || call.db().exists("SELECT 1 FROM quizzes WHERE _id = ? AND author_id = ?", {run["quiz_id"], user.id()})
           || battles::involves(call, run, user.id());
}

QJsonObject summary(const Row &run)
{
    return run.pick({"_id", "quiz_id", "quiz_title", "created_at", "closed_at", "score", "correctness_rate",
                     "inputs_count", "correct_inputs_count", "result_value"});
}

QJsonObject withInputs(Call &call, const Row &run)
{
    QJsonArray inputs;
    for (const Row &input : call.db().rows("SELECT * FROM inputs WHERE run_id = ? ORDER BY seq", {run.id()})) {
        // `correct` was settled when the input was stored, so a later edit of the quiz's answers
        // does not alter it here.
        QJsonObject entry = input.pick({"question_id", "answer_id", "correct", "time"});
        if (input.has("answer_id"))
            entry["answer"] = QJsonObject{{"_id", input["answer_id"]}, {"right", input["correct"]}};
        inputs.append(entry);
    }
    QJsonObject record = summary(run);
    record["inputs"] = inputs;
    record["taker"] = call.accounts().byId(run.text("user_id")).value().pick({"_id", "display_name"});
    return record;
}

QJsonObject result(Call &call, const Row &run)
{
    QJsonObject record = withInputs(call, run);
    if (const auto opponent = battles::challengersRun(call, run.text("battle_code")))
        record["opponent_session"] = withInputs(call, *opponent);
    return record;
}

/// Keeps the first input of each question. Returns false for one that does not fit the quiz as it is now.
bool recordInput(Call &call, const Row &run, const Fields &input)
{
    const QString questionId = input.text("question_id");
    const QJsonValue answerId = input.optional("answer_id", Type::Text).value_or(QJsonValue::Null); // an empty slot
    const double time = input.optional("time", Type::Number).value_or(0).toDouble();
    if (time < 0)
        throw Refusal::malformed("\"time\" must not be below 0.");

    // The LEFT JOIN tells two misfits apart from an empty slot. No row means that the question is
    // not in this quiz; a row without `_id` means that the answer sent is not one of this
    // question's. A null answer matches nothing in SQL either, but is accepted and stored as not
    // correct.
    const auto pick = call.db().row(R"(
        SELECT answers._id, "right" FROM questions LEFT JOIN answers ON question_id = questions._id AND answers._id = ?
        WHERE questions._id = ? AND quiz_id = ?)",
                                    {answerId, questionId, run["quiz_id"]});
    if (!pick || (answerId.isString() && !pick->has("_id")))
        return false;
    // A repeated question is passed over by OR IGNORE and still returns true, so a client that
    // sends an input twice is not refused.
    call.db().run("INSERT OR IGNORE INTO inputs (run_id, question_id, answer_id, correct, time) VALUES (?, ?, ?, ?, ?)",
                  {run.id(), questionId, answerId, pick->flag("right"), std::min(time, longestAnswerMs)});
    return true;
}

// Must run once for a run, while `closed_at` is unset: a second call would count another take and
// announce the result again.
void settle(Call &call, const Row &run)
{
    Database &db = call.db();
    // An aggregate without GROUP BY gives one row even for a run without inputs, so `.value()`
    // holds. Questions without an input do not count: three inputs, two of them right, give a
    // tally of 3 and 2 even in a quiz of five questions.
    const Row sums = db.row("SELECT count(*) AS inputs, sum(correct) AS correct, total(time) AS time FROM inputs "
                            "WHERE run_id = ?",
                            {run.id()})
                         .value();
    const Tally tally{sums.integer("inputs"), sums.integer("correct"), sums["time"].toDouble()};
    const int rate = correctnessRate(tally);
    // The quiz may have been deleted during the run, which still deserves its result.
    const Row quiz = db.row("SELECT * FROM quizzes WHERE _id = ?", {run["quiz_id"]}).value_or(Row());
    db.update("runs", run.id(),
              {{"closed_at", call.now()},
               {"score", score(tally)},
               {"correctness_rate", rate},
               {"inputs_count", tally.inputs},
               {"correct_inputs_count", tally.correct},
               {"time", qRound64(tally.time)},
               {"result_value", bandFor(rate, resultBands(quiz))}});
    popularity::countTake(db, run.text("quiz_id"), call.now());
    if (run.has("battle_code"))
        walls::announceResult(call, run.text("battle_code"));
}

} // namespace

QJsonValue start(Call &call)
{
    const Row quiz = quizzes::readable(call, call.param("quiz"));
    const Fields client = call.body();
    // A code that names no battle of this quiz gives an ordinary run: a refusal would sign the player out.
    const auto battle = battles::find(call, call.query().value("sharing_wave_reference_code"));
    const bool isBattle = battle && battle->text("quiz_id") == quiz.id();

    const QString id = secrets::newId();
    // The title is copied, so the run keeps the one it was played under when the quiz is renamed
    // or deleted.
    call.db().insert("runs", {{"_id", id},
                              {"quiz_id", quiz.id()},
                              {"quiz_title", quiz["title"]},
                              {"user_id", call.user().id()},
                              {"battle_code", isBattle ? (*battle)["reference_code"] : QJsonValue()},
                              {"app", client.optionalText("app")},
                              {"app_version", client.optionalText("app_version")},
                              {"created_at", call.now()}});
    return summary(find(call, id));
}

QJsonValue input(Call &call)
{
    const Row run = ownRun(call);
    const Fields sent = call.body().record("quiz_session_input");
    // The close may overtake an input, and the result it gave stands.
    if (!run.has("closed_at") && !recordInput(call, run, sent))
        throw Refusal::malformed("The quiz has no such question or answer.");
    return success();
}

QJsonValue close(Call &call)
{
    const Row run = ownRun(call);
    const Fields body = call.body();
    if (!run.has("closed_at")) {
        // An input refused earlier comes again here, and must not cost the player the whole result.
        if (body.json().contains("quiz_session")) {
            // Inputs stored earlier are passed over, so the client may send the whole run again.
            for (const Fields &lost : body.record("quiz_session").records("inputs_attributes"))
                recordInput(call, run, lost);
        }
        settle(call, run);
    }
    // `run` was read before `settle` wrote the result, so the row is fetched anew.
    return result(call, find(call, run.id()));
}

QJsonValue shown(Call &call, const QString &id)
{
    return result(call, find(call, id));
}

QJsonValue abort(Call &call)
{
    // A run already closed or aborted stays as it is, and the caller still gets success. Aborting
    // does not end a run for `input` and `close`, which look at `closed_at` alone.
    call.db().run("UPDATE runs SET aborted_at = ? WHERE _id = ? AND closed_at IS NULL AND aborted_at IS NULL",
                  {call.now(), ownRun(call).id()});
    return success();
}

QJsonValue show(Call &call)
{
    const Row run = find(call, call.param("run"));
    if (!mayRead(call, run))
        throw Refusal::forbidden("This run is someone else's.");
    return result(call, run);
}

QJsonValue history(Call &call)
{
    // Shared by the page and the count, so that the total speaks of the same runs as the entries.
    const QString closedRuns = "FROM runs WHERE user_id = ? AND closed_at IS NOT NULL";
    const Slice slice = Slice::byOffset(call);
    QJsonArray entries;
    // `seq` gives runs closed at the same time a fixed order; without it, one could show up on two
    // pages or on none.
    for (const Row &run :
         call.db().rows("SELECT * " + closedRuns + " ORDER BY closed_at DESC, seq DESC LIMIT ? OFFSET ?",
                        {call.user().id(), slice.limit, slice.offset}))
        entries.append(summary(run));
    return pageOf(entries, call.db().value("SELECT count(*) " + closedRuns, {call.user().id()}).toInteger());
}

} // namespace vindolo::service::api::runs
