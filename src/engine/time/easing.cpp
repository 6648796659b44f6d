/*
 * Computes eased progress by handing all but the linear curve to QEasingCurve.
 */
#include "engine/time/easing.h"

#include <QEasingCurve>

namespace vindolo {

namespace {
QEasingCurve::Type curveOf(Easing easing)
{
    // Linear leaves the switch and meets the return below, which also covers a value outside the
    // enum.
    switch (easing) {
    case Easing::Linear: break;
    case Easing::InQuad: return QEasingCurve::InQuad;
    case Easing::OutQuad: return QEasingCurve::OutQuad;
    case Easing::InOutQuad: return QEasingCurve::InOutQuad;
    case Easing::InExpo: return QEasingCurve::InExpo;
    case Easing::OutExpo: return QEasingCurve::OutExpo;
    case Easing::InOutExpo: return QEasingCurve::InOutExpo;
    case Easing::InSine: return QEasingCurve::InSine;
    case Easing::OutSine: return QEasingCurve::OutSine;
    case Easing::InOutSine: return QEasingCurve::InOutSine;
    case Easing::InBack: return QEasingCurve::InBack;
    case Easing::OutBack: return QEasingCurve::OutBack;
    case Easing::OutBounce: return QEasingCurve::OutBounce;
    case Easing::OutElastic: return QEasingCurve::OutElastic;
    }
    return QEasingCurve::Linear;
}
} // namespace

double ease(Easing easing, double progress)
{
    // Pins both ends, since a late frame can bring progress above 1.
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    // InQuad turns 0.5 into 0.25. The Back and Elastic curves leave the range 0 to 1 on their way,
    // so callers must bear such values.
    return easing == Easing::Linear ? progress : QEasingCurve(curveOf(easing)).valueForProgress(progress);
}

} // namespace vindolo
