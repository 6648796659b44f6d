// The picker that sends a quiz, or in its other mode a battle, to friends on the social network.
#pragma once

#include "components/facebook/fbFriends.h"
#include "scenes/appScene.h"

namespace vindolo {

class FbShareScene : public AppScene {
public:
    FbShareScene(Group &parent, Context &context, bool isBattle);

private:
    void willShow() override;
    void didShow() override;

    void send();
    void startWall(const QStringList &ids);

    bool m_isBattle;
    SendParams m_shared;
    Ref<FbFriends> m_list;
};

} // namespace vindolo
