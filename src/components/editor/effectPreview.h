// How each canvas effect is shown: a filter that eases off until the picture is clear.
#pragma once

#include "data/canvas.h"
#include "engine/display/filters.h"
#include "engine/time/clock.h"

namespace vindolo {

struct EffectPreview {
    Filter start;
    double endAmount = 0;
    Millis time = 0ms;
    Millis delay = 0ms;
    Easing easing = Easing::Linear;
};

/// `time` and `amount` are the two settings, each up to 100.
EffectPreview previewOf(EffectName name, double time, double amount);

} // namespace vindolo
