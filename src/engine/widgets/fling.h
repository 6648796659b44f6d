// How something dragged goes on when the finger lets go. While the finger is down its speed is sampled, either from
// the finger's moves within the last sample or by the clock at every sample; a release faster than the slowest fling
// glides on. The scroll views, the results' card strip and the picture search's strip each bring their own numbers.
#pragma once

#include "engine/owner.h"
#include "engine/time/clock.h"

#include <QPointF>

#include <deque>

namespace vindolo {

struct FlingStyle {
    Millis sample = 50ms; ///< the speed is the travel over this long
    /// Measured from the finger's moves within the last sample; otherwise from where the dragged thing stands at every
    /// sample by the clock.
    bool followsMoves = false;
    double slowest = 0; ///< in units a sample: let go at this speed or slower, it does not fling
    double reach = 0;   ///< how many samples of travel a fling glides on, in `glideTime`
    Millis glideTime = 400ms;
    Millis snapTime = 500ms; ///< back to the end that it was pulled past
};

/// Where a fling takes content that is let go at `offset` with `speed`: back to the end that it was pulled past, on
/// by `reach` samples of its speed as far as its ends allow, or nowhere when it was let go slowly. The offset counts
/// from 0 at the start to `end`, at most 0, at the far end.
struct Glide {
    double offset;
    Millis time;
    bool operator==(const Glide &) const = default;
};
std::optional<Glide> glideAfter(double offset, double speed, double end, const FlingStyle &style);

class Fling {
public:
    explicit Fling(const FlingStyle &style) : m_style(style) {}

    const FlingStyle &style() const { return m_style; }
    /// The finger is down with the dragged thing at `at`. By the clock, `where` tells where it stands at each sample,
    /// for as long as the owner lives or until the release.
    void grab(Millis now, QPointF at, Clock &clock, Owner &owner, std::function<QPointF()> where = {});
    /// A move of the finger to `at`.
    void moved(Millis now, QPointF at);
    /// Stops the sampling. The speed at the release, in units a sample.
    QPointF release(Millis now);
    /// Whether a speed along one axis is fast enough to fling.
    bool flings(double speed) const { return std::abs(speed) > m_style.slowest; }

private:
    FlingStyle m_style;
    std::deque<std::pair<Millis, QPointF>> m_moves;
    QPointF m_lastSample;
    QPointF m_speed; // by the clock
    Handle m_sampling;
};

} // namespace vindolo
