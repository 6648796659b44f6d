// The friend list. Nothing here alerts, or changes the cached list.
#pragma once

#include "data/user.h"
#include "ws/reply.h"

namespace vindolo::ws {

class Friends {
public:
    enum class Ids { Own, SocialNetwork };

    explicit Friends(Frame &frame) : m_frame(frame) {}

    void get(Owner &owner, const Reply<std::vector<Friend>> &done);
    /// Succeeds at once for someone who is in the cached list.
    void add(const QString &id, Owner &owner, const Done &done);
    void add(const QStringList &ids, Ids kind, Owner &owner, const Done &done);
    void remove(const QString &id, Owner &owner, const Done &done);
    /// On a phone or tablet, adds a social-network user's friends there who use the application.
    void addFbFriends(Owner &owner, const Action &done);

    /// Asks the social network for those friends.
    std::function<void(Owner &, Reply<SocialFriendList>)> fetchSocialFriends;

private:
    Frame &m_frame;
};

} // namespace vindolo::ws
