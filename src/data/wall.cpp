/*
 * Maps walls, their messages and results, the posts that start or answer them, and the payloads
 * that lead to a quiz. A wall holds messages and battle results, and each of these carries a
 * `custom` record of its own.
 */
#include "data/wall.h"

#include "data/json.h"

namespace vindolo {

namespace {
/// The fields with which walls, posts and links all name a quiz or a battle.
template <class T>
void subjectFields(Mapping &map, T &record)
{
    // Works on any record with these four members. The keys land beside the record's other keys,
    // not in an object of their own.
    map("quiz_id", record.quizId);
    map("quiz_title", record.quizTitle);
    map("battle_id", record.battleId);
    map("channel_short_name", record.channelShortName);
}
} // namespace

void fields(Mapping &map, WallSender &sender)
{
    map("id", sender.id);
    map("name", sender.name);
    map("avatar_uri", sender.avatarUri);
}

void fields(Mapping &map, WallCustom &custom)
{
    map("action", custom.action);
    map("sender", custom.sender);
    subjectFields(map, custom);
    map("score", custom.score);
    // The two spellings are separate keys with separate members: this one is the challenger's
    // rate, the next that of a battle result. Merging them would lose one.
    map("correctnes_rate", custom.correctnesRate);
    map("correctness_rate", custom.correctnessRate);
    map("user_id", custom.userId);
    map("user_name", custom.userName);
}

void fields(Mapping &map, WallMessage &message)
{
    map("created_at", message.createdAt);
    map("message", message.message);
    map("custom", message.custom);
}

void fields(Mapping &map, BattleResult &result)
{
    // Marked to be written always, since 0 is a real score as well as the default.
    map("score", result.score, Written::Always);
    map("custom", result.custom);
    map("quiz_session_id", result.quizSessionId);
    map("correctnes_rate", result.correctnesRate);
    map("isOwnResult", result.isOwnResult);
}

void fields(Mapping &map, Wall &wall)
{
    // The id is a condition for the wall; the fields after it are mapped without one.
    map.require(map("_id", wall.id));
    map("created_at", wall.createdAt);
    map("updated_at", wall.updatedAt);
    map("owner_id", wall.ownerId);
    map("users", wall.users);
    map("quiz_id", wall.quizId);
    // The quiz can be named twice, on the wall itself and inside `custom`, and the two are mapped
    // independently.
    map("custom", wall.custom);
    map("messages", wall.messages);
    map("battle_results", wall.battleResults);
    map("new", wall.isNew);
    map("opened", wall.opened);
    map("hide", wall.hide);
    map("clear_all", wall.clearAll);
}

void fields(Mapping &map, WallRecipient &recipient)
{
    map("id", recipient.id);
    map("provider_name", recipient.providerName);
}

void fields(Mapping &map, WallPost &post)
{
    map("id", post.id);
    map("users", post.users);
    map("message", post.message);
    map("title", post.title);
    subjectFields(map, post);
    map("push_message", post.pushMessage);
    map("push_title", post.pushTitle);
}

void fields(Mapping &map, DeepLinkPayload &payload)
{
    map("provider", payload.provider);
    map("action", payload.action);
    subjectFields(map, payload);
    map("ref", payload.ref);
    map("request_ids", payload.requestIds);
    map("alert", payload.alert);
}

} // namespace vindolo
