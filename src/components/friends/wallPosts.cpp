/*
 * Builds the post that starts a wall from the share panel's parameters, and leads back to the
 * screen that was shown before the picker.
 */
#include "components/friends/wallPosts.h"

namespace vindolo {

WallPost wallPostFor(const SendParams &shared, const User &sender, const QString &deed, const QStringList &ids,
                     const QString &providerName)
{
    // A battle takes precedence: when its id is set the quiz id stays empty, which agrees with the
    // choice in `actionOf`.
    WallPost post{.message = (sender.displayName.isEmpty() ? sender.username : sender.displayName) + ' ' + deed,
                  .title = "Vindolo",
                  .quizId = shared.battle.isEmpty() ? shared.quizId : QString(),
                  .battleId = shared.battle,
                  .quizTitle = shared.title,
                  .channelShortName = shared.channel};
    for (const QString &id : ids)
        post.users.push_back({.id = id, .providerName = providerName});
    return post;
}

void returnToSharePanel(Extension &extension, const SendParams &shared)
{
    // Without a former screen the way back ends at the library.
    extension.gotoScene(extension.formerScreen().value_or(Screen::Library),
                        slideRight(shared.returnParams ? std::any(*shared.returnParams) : std::any(Back())));
}

} // namespace vindolo
