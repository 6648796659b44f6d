/*
 * Builds the JSON of a wall from its row and the tables around it, and writes nothing. `record`
 * puts together the members, the messages, the battle results and the `custom` part; `custom` also
 * stands alone as the base of a push payload. People appear through `sender`, which needs a row
 * whose `_id` is that of the user.
 */
#include "api/wall_records.h"

#include "api/battles.h"

namespace vindolo::service::api::walls {
namespace {

QJsonArray messages(Call &call, const Row &wall)
{
    QJsonArray found;
    for (const Row &row : call.db().rows("SELECT message, created_at, _id, display_name FROM wall_messages "
                                         "JOIN users ON _id = user_id WHERE wall_id = ? ORDER BY seq",
                                         {wall.id()})) {
        QJsonObject message = row.pick({"message", "created_at"});
        message["custom"] = QJsonObject{{"sender", sender(row)}};
        found.append(message);
    }
    return found;
}

// Best score first, and the earlier run first among equals. The run's id is renamed so that `_id`
// is left for the user, as `sender` expects. On a wall whose battle code is NULL the comparison
// matches nothing and the list is empty.
QJsonArray battleResults(Call &call, const Row &wall)
{
    QJsonArray found;
    for (const Row &row : call.db().rows(R"(
             SELECT runs._id AS quiz_session_id, score, correctness_rate, quiz_id, users._id, display_name, avatar_uri
             FROM runs JOIN users ON users._id = user_id
             WHERE battle_code = ? AND closed_at IS NOT NULL ORDER BY score DESC, seq)",
                                         {wall["battle_code"]})) {
        QJsonObject details = row.pick({"correctness_rate", "quiz_id"});
        details["sender"] = sender(row);
        QJsonObject result = row.pick({"score", "quiz_session_id"});
        result["custom"] = details;
        found.append(result);
    }
    return found;
}

} // namespace

QJsonObject sender(const Row &user)
{
    QJsonObject record{{"id", user.id()}, {"name", user["display_name"]}};
    // `insert` leaves the key out if the value is undefined. The query for messages does not
    // select this column.
    record.insert("avatar_uri", user["avatar_uri"]);
    return record;
}

QJsonObject custom(Call &call, const Row &wall)
{
    QJsonObject record = wall.pick({"action", "quiz_id", "quiz_title", "channel_short_name"});
    // The sender is the wall's owner here; `push` puts the acting user in its place for later
    // activity.
    record["sender"] = sender(call.accounts().byId(wall.text("owner_id")).value());
    record.insert("battle_id", wall["battle_code"]);
    // Without a challenger's run the record has no score and no rate, rather than zeros.
    if (const auto run = battles::challengersRun(call, wall.text("battle_code"))) {
        record["score"] = (*run)["score"];
        // The application reads the rate under both spellings.
        record["correctness_rate"] = (*run)["correctness_rate"];
        record["correctnes_rate"] = (*run)["correctness_rate"];
    }
    return record;
}

QJsonObject record(Call &call, const Row &wall)
{
    QJsonObject shown = wall.pick({"_id", "created_at", "updated_at", "owner_id", "quiz_id"});
    // The owner is left out, being the sender in `custom` already.
    shown["users"] = call.db().array("SELECT _id, display_name FROM wall_members JOIN users ON _id = user_id "
                                     "WHERE wall_id = ? AND user_id <> ? ORDER BY seq",
                                     {wall.id(), wall["owner_id"]});
    shown["custom"] = custom(call, wall);
    shown["messages"] = messages(call, wall);
    shown["battle_results"] = battleResults(call, wall);
    return shown;
}

} // namespace vindolo::service::api::walls
