// Screens that are laid out for a phone show on a tablet a little smaller, in the middle.
#pragma once

#include "engine/display/node.h"

namespace vindolo {

/// For the group that holds such a screen's content. `down` is a share of the content area's height.
inline Placement tabletInset(const Device &device, double down = 0.1)
{
    return device.isTablet() ? Placement{.x = device.width() * 0.1, .y = device.height() * down, .scale = 0.8}
                             : Placement{};
}

} // namespace vindolo
