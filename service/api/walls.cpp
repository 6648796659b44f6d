/*
 * Keeps the walls on which users share quizzes, battles and feedback. A new wall comes from
 * `open`, which leaves it without a valid time of change; `announce` must follow to date it, show
 * it to its members and push it. Replies and battle results go through `announce` too. Clients
 * fetch with `list`, passing the newest time they know, so the order of `updated_at` is what the
 * whole exchange rests on.
 */
#include "api/walls.h"

#include "api/battles.h"
#include "api/quizzes.h"
#include "api/wall_records.h"
#include "core/secrets.h"

namespace vindolo::service::api::walls {
namespace {

constexpr int maxListed = 50; // as many as the application keeps

// `Start` pushes the wall's own action and owner; `Activity` replaces them with "notify" and the
// user who acted.
enum class Event { Start, Activity };

Row find(Call &call, const QString &id)
{
    const auto wall = call.db().row("SELECT * FROM walls WHERE _id = ?", {id});
    if (!wall)
        throw Refusal::missing("wall");
    return *wall;
}

// An unknown wall is refused as missing before membership is looked at.
Row joinedWall(Call &call)
{
    Row wall = find(call, call.param("wall"));
    if (!call.db().exists("SELECT 1 FROM wall_members WHERE wall_id = ? AND user_id = ?",
                          {wall.id(), call.user().id()}))
        throw Refusal::forbidden("Only the members of a wall may use it.");
    return wall;
}

void push(Call &call, const Row &wall, Event event, const QString &alert)
{
    const auto &deliver = call.service().outside().push;
    if (!deliver)
        return;
    QJsonObject payload = custom(call, wall);
    if (event == Event::Activity) {
        payload["action"] = "notify";
        payload["sender"] = sender(call.user());
    }
    // Gives a row for each device, so a member with two phones gets two messages. The user who
    // acted gets none.
    for (const Row &device : call.db().rows("SELECT token, _id, display_name FROM wall_members "
                                            "JOIN devices USING (user_id) JOIN users ON _id = user_id "
                                            "WHERE wall_id = ? AND user_id <> ?",
                                            {wall.id(), call.user().id()})) {
        // The payload is reused from round to round; these two fields are overwritten each time,
        // before the message takes its copy.
        payload["user_id"] = device.id();
        payload["user_name"] = device["display_name"];
        const PushMessage message{
            .deviceToken = device.text("token"), .alert = alert, .custom = call.published(payload).toObject()};
        // Held back until the commit, so that nobody is told of a change that was rolled back.
        // `deliver` is a reference into the service and must still exist then.
        call.afterCommit([&deliver, message] { deliver(message); });
    }
}

/// Clients ask for what changed after the newest wall they have. So a change must be later than every wall of every
/// member, even within one millisecond, or someone would never hear of it.
QJsonObject announce(Call &call, const QString &wallId, Event event, const QString &alert)
{
    // From the wall to its members, and from them to all their walls. If the clock says 1000 and
    // one of those walls is already at 1000, this one gets 1001. The members must be stored
    // beforehand: without them the inner maximum is NULL, and so is the result.
    call.db().run(R"(
        UPDATE walls SET updated_at = max(?2, 1 + (
            SELECT max(other.updated_at) FROM wall_members member JOIN wall_members membership USING (user_id)
            JOIN walls other ON other._id = membership.wall_id WHERE member.wall_id = ?1))
        WHERE _id = ?1)",
                  {wallId, call.now()});
    // Brings the wall back for members who had dismissed it.
    call.db().run("UPDATE wall_members SET hidden = 0 WHERE wall_id = ?", {wallId});
    const Row wall = find(call, wallId);
    push(call, wall, event, alert);
    return record(call, wall);
}

// The 0 in `updated_at` keeps the wall out of `list` until `announce` dates it. The title is
// copied, so the wall keeps the one it was opened with. The user is a member too, and OR IGNORE
// allows for recipients that include the user or name someone twice.
QString open(Call &call, const QString &action, const Row &quiz, const QStringList &recipients,
             const QJsonValue &battleCode = {})
{
    QString id = secrets::newId();
    call.db().insert("walls", {{"_id", id},
                               {"owner_id", call.user().id()},
                               {"action", action},
                               {"quiz_id", quiz.id()},
                               {"quiz_title", quiz["title"]},
                               {"channel_short_name", quiz["channel_short_name"]},
                               {"battle_code", battleCode},
                               {"created_at", call.now()},
                               {"updated_at", 0}});
    for (const QString &member : QStringList{call.user().id()} + recipients)
        call.db().run("INSERT OR IGNORE INTO wall_members (wall_id, user_id) VALUES (?, ?)", {id, member});
    return id;
}

// Leaves `updated_at` alone, so `announce` has to come afterwards for clients to fetch the
// message.
void addMessage(Call &call, const QString &wallId, const QString &message)
{
    call.db().insert(
        "wall_messages",
        {{"wall_id", wallId}, {"user_id", call.user().id()}, {"message", message}, {"created_at", call.now()}});
}

// For a social recipient `id` is the network's id, otherwise our own. People without an account
// are passed over: of three named with one unknown, two remain. Only an empty result is refused.
QStringList recipientsOf(Call &call, const Fields &post)
{
    QStringList ids;
    for (const Fields &named : post.records("users")) {
        const QString id = named.text("id");
        const bool isSocial = named.optionalText("provider_name") == provider::social;
        if (const auto user = isSocial ? call.accounts().byProvider(provider::social, id) : call.accounts().byId(id))
            ids.append(user->id());
    }
    if (ids.isEmpty())
        throw Refusal::malformed("None of the recipients has an account.");
    return ids;
}

/// A post's `message` is the text of the notification, not the start of the thread.
QJsonObject share(Call &call, const Fields &post, const QString &action, const QString &quizId,
                  const QJsonValue &battleCode = {})
{
    // The quiz and the recipients are settled before `open` writes, so a refusal over either
    // leaves no wall behind.
    const Row quiz = quizzes::readable(call, quizId);
    const QString wallId = open(call, action, quiz, recipientsOf(call, post), battleCode);
    return announce(call, wallId, Event::Start, post.optionalText("message"));
}

QString signedByUser(Call &call, const QString &text)
{
    return call.user().text("display_name") + ": " + text;
}

} // namespace

QJsonValue list(Call &call)
{
    QJsonArray found;
    // The comparison is strict, so a client passing the time of its newest wall does not get that
    // one again. This is why `announce` must go beyond equal times.
    for (const Row &wall : call.db().rows("SELECT walls.* FROM wall_members JOIN walls ON _id = wall_id "
                                          "WHERE user_id = ? AND NOT hidden AND updated_at > ? "
                                          "ORDER BY updated_at DESC LIMIT ?",
                                          {call.user().id(), call.number("from_time").value_or(0), maxListed}))
        found.append(record(call, wall));
    return found;
}

QJsonValue shareQuiz(Call &call)
{
    const Fields post = call.body();
    return share(call, post, "play", post.text("quiz_id"));
}

QJsonValue shareBattle(Call &call)
{
    const Fields post = call.body();
    const auto battle = battles::find(call, post.text("battle_id"));
    if (!battle)
        throw Refusal::missing("battle");
    if (battle->text("user_id") != call.user().id())
        throw Refusal::forbidden("Only the challenger sends a battle.");
    // The quiz is taken from the battle and not from the post. The reference code is what runs
    // against the battle carry, and `battleResults` finds them by it.
    return share(call, post, "battle", battle->text("quiz_id"), (*battle)["reference_code"]);
}

QJsonValue reply(Call &call)
{
    const Row wall = joinedWall(call);
    const Fields post = call.body();
    addMessage(call, wall.id(), post.text("message"));
    // The client's own wording goes first; without it the alert is made from the name and the
    // message, as in "Anna: Hello".
    const QString alert = post.optionalText("push_message");
    return announce(call, wall.id(), Event::Activity,
                    alert.isEmpty() ? signedByUser(call, post.text("message")) : alert);
}

QJsonValue shown(Call &call, const QString &id)
{
    return record(call, find(call, id));
}

// Hides the wall from this user alone, and just until the next `announce` on it.
QJsonValue dismiss(Call &call)
{
    call.db().run("UPDATE wall_members SET hidden = 1 WHERE wall_id = ? AND user_id = ?",
                  {joinedWall(call).id(), call.user().id()});
    return success();
}

QJsonValue dismissAll(Call &call)
{
    call.db().run("UPDATE wall_members SET hidden = 1 WHERE user_id = ?", {call.user().id()});
    return success();
}

// The message is stored before the announcement, so that it is there when clients fetch the wall.
// The thread keeps the text as written, while the alert has its line breaks and runs of spaces
// reduced to single spaces.
void startFeedback(Call &call, const Row &quiz, const QString &message)
{
    const QString wallId = open(call, "feedback", quiz, {quiz.text("author_id")});
    addMessage(call, wallId, message);
    announce(call, wallId, Event::Start, signedByUser(call, message.simplified()));
}

// A battle may have been shared on several walls, and each of them is announced with its own quiz
// title. Without a wall nothing happens.
void announceResult(Call &call, const QString &battleCode)
{
    for (const Row &wall : call.db().rows("SELECT * FROM walls WHERE battle_code = ?", {battleCode}))
        announce(call, wall.id(), Event::Activity, signedByUser(call, wall.text("quiz_title")));
}

} // namespace vindolo::service::api::walls
