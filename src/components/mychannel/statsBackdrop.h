// The background of the quiz and question statistics: a light page as wide as the design area, on dark grey.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "library/palette.h"

namespace vindolo {

inline void addStatsBackdrop(Group &scene)
{
    const Device &device = scene.device();
    scene.add<Rect>({}, QRectF(device.offsetX(), 0, Device::designWidth, device.height()), palette::backdrop).toBack();
    scene.add<Rect>({}, device.contentArea(), rgb255(108, 108, 117)).toBack();
}

} // namespace vindolo
