// Shows how a quiz is made: a video on phones and tablets, after which a new front page opens, and a page elsewhere.
#pragma once

#include "scenes/appScene.h"

namespace vindolo {

class TutorialScene : public AppScene {
public:
    TutorialScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void followMenu(const MenuEvent &event);
    void showPage();
    void showVideo();
    void finish();

    Ref<Node> m_player;
    Handle m_slide;
    bool m_isMenuOpen = false;
};

} // namespace vindolo
