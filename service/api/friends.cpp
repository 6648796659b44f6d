/*
 * Finds people and keeps the signed-in user's friend list. Stored friendships run one way, from
 * the user to the friend, while class mates are worked out from the class memberships at each
 * reading. list and ids share one query, so they agree on who is on the list. What leaves through
 * search and list is narrowed by publicRecord.
 */
#include "api/friends.h"

namespace vindolo::service::api::friends {
namespace {

/// All that one user gets to see of another.
QJsonObject publicRecord(const Row &user)
{
    // Names what may go out, so a column added to users stays private until it is listed here.
    return user.pick({"_id", "username", "display_name", "avatar_uri", "group_name"});
}

QList<Row> friendsAndClassMates(Call &call)
{
    // Someone can turn up as a friend and once for each shared class; grouping leaves one row. min
    // skips NULL, so a friend who shares "Biology" and "Art" shows "Art", and a friend without a
    // shared class shows no group.
    return call.db().rows(R"(
        SELECT users._id, username, display_name, avatar_uri, min(title) AS group_name
        FROM (SELECT friend_id, NULL AS title FROM friends WHERE user_id = ?1
              UNION ALL
              SELECT mate.user_id, title FROM class_members mine JOIN class_members mate USING (class_id)
                  JOIN classes ON classes._id = class_id WHERE mine.user_id = ?1 AND mate.user_id <> ?1)
        JOIN users ON users._id = friend_id
        GROUP BY users._id ORDER BY display_name COLLATE NOCASE)",
                          {call.user().id()});
}

} // namespace

QJsonValue search(Call &call)
{
    const Query &query = call.query();
    const auto found = query.has("email") ? call.accounts().byEmail(query.value("email"))
                                          : call.accounts().byUsername(query.value("username").trimmed());
    // Finding oneself gives the same empty list as finding nobody.
    if (!found || found->id() == call.user().id())
        return QJsonArray();
    return QJsonArray{publicRecord(*found)};
}

QJsonValue list(Call &call)
{
    QJsonArray records;
    for (const Row &user : friendsAndClassMates(call))
        records.append(publicRecord(user));
    return records;
}

// Both kinds of ids go in as JSON arrays, so the statement has four marks however many are sent.
// The user's own id is skipped, and a friend already stored is ignored, so repeating the call does
// no harm.
QJsonValue add(Call &call)
{
    const QStringList ours = call.query().values("friend_id") + call.query().values("friend_ids[]");
    const QStringList social = call.query().values("facebook_ids[]");
    // Ids that name nobody are passed over: most of a user's social-network friends have no account here.
    call.db().run(
        R"(INSERT OR IGNORE INTO friends SELECT ?1, _id FROM users
           WHERE _id <> ?1 AND (_id IN (SELECT value FROM json_each(?2))
                                OR (provider_name = ?3 AND provided_id IN (SELECT value FROM json_each(?4)))))",
        {call.user().id(), QJsonArray::fromStringList(ours), provider::social, QJsonArray::fromStringList(social)});
    return success();
}

QJsonValue remove(Call &call)
{
    // Removes just this user's side. A class mate stays on the list through the shared class, and
    // an id that matches no row still succeeds.
    call.db().run("DELETE FROM friends WHERE user_id = ? AND friend_id = ?",
                  {call.user().id(), call.query().value("friend_id")});
    return success();
}

QJsonArray ids(Call &call)
{
    QJsonArray found;
    for (const Row &user : friendsAndClassMates(call))
        found.append(user.id());
    return found;
}

} // namespace vindolo::service::api::friends
