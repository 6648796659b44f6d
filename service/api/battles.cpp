/*
 * Makes battles and tells who takes part in them. create() gets the quiz through
 * quizzes::readable(), lets runToBeat() choose the run and stores both under a new code. find()
 * and challengersRun() start from that code, while involves() starts from a run and a user.
 */
#include "api/battles.h"

#include "api/quizzes.h"
#include "core/secrets.h"

namespace vindolo::service::api::battles {
namespace {

constexpr int codeLength = 12;

/// The results screen asks for a battle whichever run it shows, also an opponent's or a pupil's. Nobody challenges
/// with another's score, so the user's own latest run of the quiz stands in.
QJsonValue runToBeat(Call &call, const QString &quizId, const QString &shownRunId)
{
    if (shownRunId.isEmpty())
        return QJsonValue::Null;
    // The comparison is 1 for the shown run and 0 for others, so the shown run comes first when it
    // is the user's own and closed; otherwise the latest closed one does.
    const auto own = call.db().row("SELECT _id FROM runs WHERE quiz_id = ? AND user_id = ? AND closed_at IS NOT NULL "
                                   "ORDER BY _id = ? DESC, closed_at DESC LIMIT 1",
                                   {quizId, call.user().id(), shownRunId});
    return own ? QJsonValue(own->id()) : QJsonValue::Null;
}

} // namespace

QJsonValue create(Call &call)
{
    const Fields wave = call.body().record("sharing_wave");
    const Row quiz = quizzes::readable(call, wave.text("quiz_id"));
    const QJsonValue run = runToBeat(call, quiz.id(), wave.optionalText("quiz_session_id"));
    const QString code = secrets::randomCode(codeLength);
    call.db().insert("battles", {{"reference_code", code},
                                 {"user_id", call.user().id()},
                                 {"quiz_id", quiz.id()},
                                 {"run_id", run},
                                 {"created_at", call.now()}});
    return QJsonObject{{"_id", code},    {"reference_code", code}, {"quiz_id", quiz.id()},    {"quiz_session_id", run},
                       {"battle", true}, {"purpose", "battle"},    {"created_at", call.now()}};
}

std::optional<Row> find(Call &call, const QString &code)
{
    return call.db().row("SELECT * FROM battles WHERE reference_code = ?", {code});
}

std::optional<Row> challengersRun(Call &call, const QString &code)
{
    // A battle without a run joins to nothing, so it gives the same empty result as an unknown
    // code.
    return call.db().row("SELECT runs.* FROM battles JOIN runs ON _id = run_id WHERE reference_code = ?", {code});
}

bool involves(Call &call, const Row &run, const QString &userId)
{
    // The run may have answered the battle or started it. The battle's maker and the members of
    // its wall count for both kinds, but someone who merely played under the code counts for the
    // run that started it, not for another opponent's.
    return call.db().exists(R"(
        SELECT 1 FROM battles WHERE (reference_code = ?1 OR run_id = ?2) AND (
            user_id = ?3
            OR EXISTS (SELECT 1 FROM runs WHERE battle_code = reference_code AND runs.user_id = ?3 AND run_id = ?2)
            OR EXISTS (SELECT 1 FROM walls JOIN wall_members member ON wall_id = walls._id
                       WHERE battle_code = reference_code AND member.user_id = ?3)))",
                            {run["battle_code"], run.id(), userId});
}

} // namespace vindolo::service::api::battles
