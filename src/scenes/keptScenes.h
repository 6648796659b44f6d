// Dropping the kept screens, when what they were built from no longer holds.
#pragma once

#include "library/extension.h"

#include <algorithm>

namespace vindolo {

inline void removeScenesExcept(Extension &extension, std::initializer_list<Screen> spared)
{
    for (int screen = 0; screen <= int(Screen::Tutorial); ++screen) {
        if (std::ranges::count(spared, Screen(screen)) == 0)
            extension.removeScenes({Screen(screen)});
    }
}

} // namespace vindolo
