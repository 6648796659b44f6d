// What travels on the side menu, which doubles as the application's event bus.
#pragma once

namespace vindolo {

struct MenuEvent {
    enum class Kind {
        WillShow,      ///< the panel starts to open (never on the desktop edition)
        WillHide,      ///< the panel starts to close (never on the desktop edition)
        UpdateLibrary, ///< the application has resumed
        UpdateWalls,   ///< new walls have arrived while the notifications are showing
    };

    Kind kind;
    bool sceneWillChange = false;
};

} // namespace vindolo
