/*
 * Turns an effect and its two settings into a starting filter, the amount it ends at and its
 * timing, which the caller animates.
 */
#include "components/editor/effectPreview.h"

namespace vindolo {

EffectPreview previewOf(EffectName name, double time, double amount)
{
    using Kind = Filter::Kind;
    // A time of 50 gives 5000 ms. Pixelate then takes 10000 ms, and Wipe waits 1000 ms before it
    // starts.
    const Millis length(qRound(time * 100));
    switch (name) {
    case EffectName::Pixelate: return {{Kind::Pixelate, std::clamp(amount, 10.0, 100.0)}, 7, 2 * length};
    case EffectName::Wipe: return {{Kind::LinearWipe, 1, std::clamp(amount / 100, 0.01, 1.0)}, 0, length, length / 5};
    case EffectName::Swirl: return {{Kind::Swirl, amount / 50}, 0, length, 0ms, Easing::OutElastic};
    case EffectName::Crystallize: return {{Kind::Crystallize, 1}, 60, length};
    case EffectName::Bulge: return {{Kind::Bulge, amount / 30}, 1, length};
    case EffectName::Blur: return {{Kind::Blur, amount / 2, 40}, 0, length};
    case EffectName::Wobble: return {{Kind::Wobble, amount}, 1, length};
    }
    return {};
}

} // namespace vindolo
