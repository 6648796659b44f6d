/*
 * Sends the friend list's requests with silent reports, so the outcome reaches just the callback.
 * The social-network import fetches a list first and then passes its ids to the bulk add.
 */
#include "ws/friends.h"

#include "ws/frame.h"

namespace vindolo::ws {

void Friends::get(Owner &owner, const Reply<std::vector<Friend>> &done)
{
    m_frame.get("friends.json").report(Report::Silent).send(owner, done);
}

void Friends::add(const QString &id, Owner &owner, const Done &done)
{
    // Without a cached list nothing is known about the id, so the request is sent.
    if (const auto &cached = m_frame.storage.friends; cached && std::ranges::count(*cached, id, &Friend::id) > 0)
        return tell(done, true);
    m_frame.post("friends.json").query("friend_id", id).report(Report::Silent).send(owner, done);
}

void Friends::add(const QStringList &ids, Ids kind, Owner &owner, const Done &done)
{
    if (ids.isEmpty())
        return tell(done, true);
    Request request = m_frame.post("friends.json");
    // The parameter is repeated for each id: own ids 7 and 9 give two "friend_ids[]" entries.
    for (const QString &id : ids)
        request.query(kind == Ids::Own ? "friend_ids[]" : "facebook_ids[]", id);
    request.report(Report::Silent).send(owner, done);
}

void Friends::remove(const QString &id, Owner &owner, const Done &done)
{
    m_frame.remove("friends.json").query("friend_id", id).report(Report::Silent).send(owner, done);
}

void Friends::addFbFriends(Owner &owner, const Action &done)
{
    if (!m_frame.ui.device.isMobile() || !m_frame.storage.user().usesSocialNetwork() || !fetchSocialFriends)
        return tell(done);
    // `owner` is captured by reference and used again for the second request, so it must still
    // exist when the list arrives.
    fetchSocialFriends(owner, [=, this, &owner](const std::optional<SocialFriendList> &list) {
        if (!list)
            return tell(done);
        QStringList ids;
        for (const SocialFriend &person : list->data)
            ids.append(person.id);
        // The result is dropped: `done` means that the import is over, not that friends were
        // added.
        add(ids, Ids::SocialNetwork, owner, [done](bool) { tell(done); });
    });
}

} // namespace vindolo::ws
