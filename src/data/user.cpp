/*
 * Maps accounts, classes, friends and social profiles to their JSON keys, and picks a user's
 * teacher role. Records nest as the JSON does, except where `inside` steps into an object whose
 * values lie flat in the record.
 */
#include "data/user.h"

#include "data/json.h"

namespace vindolo {

const Role *User::teacherRole() const
{
    // Searches from the back: of a teacher, a pupil and another teacher, the last is found, while
    // `channel` still takes the first role's.
    const auto found = std::find_if(roles.rbegin(), roles.rend(), std::mem_fn(&Role::isTeacher));
    // The pointer leads into `roles` and is valid only until that vector changes or the user is
    // gone.
    return found == roles.rend() ? nullptr : &*found;
}

void fields(Mapping &map, Channel &channel)
{
    map("_id", channel.id);
    map("short_name", channel.shortName);
}

void fields(Mapping &map, Role &role)
{
    map("role", role.role);
    map("channel", role.channel);
}

void fields(Mapping &map, ClassGroup &group)
{
    map("_id", group.id);
    map("title", group.title);
}

void fields(Mapping &map, Membership &membership)
{
    map("group", membership.group);
}

void fields(Mapping &map, User &user)
{
    map("_id", user.id);
    map("token", user.token);
    map("username", user.username);
    map("display_name", user.displayName);
    map("email", user.email);
    map("provider_name", user.providerName);
    map("provided_id", user.providedId);
    map("roles", user.roles);
    map("groups", user.groups);
    // Only the parent's name is kept, directly in the user, so there is no record for the parent.
    map.inside("parent", [&](Mapping &parent) { parent("name", user.parentName); });
    map("language_code", user.languageCode);
    map("avatar_uri", user.avatarUri);
    map("si_count", user.siCount);
    map("success", user.success);
    map("isGuest", user.isGuest);
    map("push_assigned", user.pushAssigned);
}

void fields(Mapping &map, UserChanges &changes)
{
    map("email", changes.email);
    map("password", changes.password);
    map("username", changes.username);
    map("name", changes.name);
    map("avatar_uri", changes.avatarUri);
    map("language_code", changes.languageCode);
}

void fields(Mapping &map, Friend &person)
{
    map("_id", person.id);
    map("username", person.username);
    map("display_name", person.displayName);
    map("avatar_uri", person.avatarUri);
    map("group_name", person.groupName);
}

void fields(Mapping &map, SocialProfile &profile)
{
    map("name", profile.name);
    map("email", profile.email);
    map("avatar_uri", profile.avatarUri);
}

void fields(Mapping &map, SocialFriend &person)
{
    map("id", person.id);
    map("name", person.name);
    // The address lies two objects deep, at `picture.data.url`, and both steps are needed to reach
    // it.
    map.inside("picture", [&](Mapping &picture) {
        picture.inside("data", [&](Mapping &data) {
            data("url", person.pictureUrl);
            data("is_silhouette", person.isSilhouette);
        });
    });
}

void fields(Mapping &map, SocialFriendList &list)
{
    // The list itself is the condition here; `paging.next` is mapped without one.
    map.require(map("data", list.data, Written::Always));
    map.inside("paging", [&](Mapping &paging) { paging("next", list.next); });
}

} // namespace vindolo
