// The friends screen: the friend list, from which a friend's statistics card opens.
#pragma once

#include "components/friends/friendList.h"
#include "scenes/appScene.h"

namespace vindolo {

class FriendsScene : public AppScene {
public:
    FriendsScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override { input().dismissKeyboard(); }
    void didHide() override { m_list.close(); }

    void view(FriendRow &row);

    FriendList &m_list;
};

} // namespace vindolo
