// Dropping the kept screens, when what they were built from no longer holds.
#pragma once

#include "library/extension.h"

namespace vindolo {

inline void removeScenesExcept(Extension &extension, Screen spared)
{
    for (int screen = 0; screen <= int(Screen::Tutorial); ++screen) {
        if (Screen(screen) != spared)
            extension.removeScenes({Screen(screen)});
    }
}

} // namespace vindolo
