// What the desktop edition has in addition: the cloth panels on both sides of the stage, and a poll in place of push.
#pragma once

#include "library/extension.h"

namespace vindolo {

/// Does nothing on other devices.
class DesktopTweaks {
public:
    DesktopTweaks(Engine &engine, Extension &extension);

    void stageOverlayVisible(bool visible, Millis time = 200ms);

    /// Time to ask for new messages.
    Signal<> pollDue;

private:
    Group &m_panels;
};

} // namespace vindolo
