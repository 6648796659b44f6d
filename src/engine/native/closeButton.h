// The white cross that closes a system view.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vindolo {

inline void addCloseButton(Group &parent, QPointF position, const Action &close)
{
    auto &cross = parent.add<Group>({.x = position.x(), .y = position.y()});
    for (const double rotation : {45.0, -45.0})
        cross.add<Rect>({.rotation = rotation}, 48, 6, white, 3);
    cross.setName("close");
    cross.setHitArea(100, 80);
    cross.onPress({.released = close});
}

} // namespace vindolo
