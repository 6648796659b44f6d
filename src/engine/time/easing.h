// The curves that transitions follow.
#pragma once

namespace vindolo {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// Maps progress from 0 to 1 onto the curve; the ends are exactly 0 and 1.
double ease(Easing easing, double progress);

} // namespace vindolo
