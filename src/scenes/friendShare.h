// The send screen: the friend list, in which the friends who are to get a quiz or a battle are picked.
#pragma once

#include "components/friends/friendList.h"
#include "scenes/appScene.h"

namespace vindolo {

class FriendShareScene : public AppScene {
public:
    FriendShareScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override { input().dismissKeyboard(); }
    void didHide() override { m_list.close(); }

    void sendToFriends();

    FriendList &m_list;
    SendParams m_shared;
};

} // namespace vindolo
