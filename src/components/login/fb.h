// The only door to the social network: signing in through it, the friends there, and app requests.
#pragma once

#include "data/user.h"
#include "data/wall.h"
#include "ws/reply.h"

namespace vindolo {

struct Ui;
namespace ws {
class Connect;
}

struct SocialInvitation {
    QStringList to; ///< social-network ids
    AppRequestData data;
    bool isShare = false; ///< otherwise a battle
    bool isOwnChannel = false;
};

class Fb {
public:
    static constexpr int defaultLimit = 20;

    Fb(Ui &ui, ws::Connect &connect) : m_ui(ui), m_connect(connect) {}

    /// Calls back with the web service's user; the caller stores it.
    void signIn(Owner &owner, const ws::Reply<User> &done);
    void signOut();

    /// Those who use the application, or else the first `limit` of those who can be invited.
    void getFriends(bool appUsersOnly, int limit, Owner &owner, const ws::Reply<SocialFriendList> &done);
    /// The page size for a new list of friends: the first of a run gets longer pages.
    int takePageSize() { return std::exchange(m_pageSize, defaultLimit); }
    /// The page that a list's `next` names.
    void getMoreFriends(const QString &next, Owner &owner, const ws::Reply<SocialFriendList> &done);

    /// Shows the app-request dialog, and tells whether the request was sent.
    void invite(const SocialInvitation &invitation, Owner &owner, const ws::Done &done);
    void processIncomingRequest(const QString &requestId, Owner &owner, const ws::Reply<AppRequestData> &done);
    void deleteRequest(const QString &requestId, Owner &owner, const ws::Done &done);

private:
    void exchange(const QString &accessToken, Owner &owner, const ws::Reply<User> &done);

    Ui &m_ui;
    ws::Connect &m_connect;
    int m_pageSize = 25;
};

} // namespace vindolo
