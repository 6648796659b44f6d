// The title page: the first screen of every run. It fetches the countdown picture while the user reads it.
#pragma once

#include "scenes/appScene.h"

namespace vindolo {

class TakerTitleScene : public AppScene {
public:
    TakerTitleScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    Screen findBackTarget() const;
    void start();
    void openPlayer();

    Screen m_backTarget = Screen::Library;
    bool m_isCountdownReady = false;
    bool m_isStartPending = false;
};

} // namespace vindolo
