/*
 * Turns the motion of a drag into a speed at release and picks where content let go at that speed
 * comes to rest. A grab must come first, since moved and release read the list of moves that it
 * starts.
 */
#include "engine/widgets/fling.h"

#include <algorithm>
#include <cmath>

namespace vindolo {

std::optional<Glide> glideAfter(double offset, double speed, double end, const FlingStyle &style)
{
    if (offset > 0 || offset < end)
        return Glide{std::clamp(offset, end, 0.0), style.snapTime};
    // With a reach of 3, an offset of -100 and a speed of -40 aim at -220; an end at -150 cuts
    // that short.
    if (std::abs(speed) > style.slowest)
        return Glide{std::clamp(offset + style.reach * speed, end, 0.0), style.glideTime};
    return std::nullopt;
}

void Fling::grab(Millis now, QPointF at, Clock &clock, Owner &owner, std::function<QPointF()> where)
{
    m_moves = {{now, at}};
    m_lastSample = at;
    m_speed = {};
    m_sampling.cancel();
    if (!m_style.followsMoves && where)
        m_sampling = clock.every(m_style.sample, owner, [this, where = std::move(where)] {
            const QPointF at = where();
            m_speed = at - std::exchange(m_lastSample, at);
        });
}

void Fling::moved(Millis now, QPointF at)
{
    m_moves.emplace_back(now, at);
    // Two moves stay however old they are, so that there is a span to measure.
    while (m_moves.size() > 2 && now - m_moves.front().first > m_style.sample)
        m_moves.pop_front();
}

QPointF Fling::release(Millis now)
{
    m_sampling.cancel();
    if (!m_style.followsMoves)
        return m_speed;
    const Millis span = m_moves.back().first - m_moves.front().first;
    // A finger that rested for a whole sample before lifting gives no speed. Otherwise 30 units in
    // 60 ms, at a sample of 100 ms, make 50.
    const bool wasMoving = span > 0ms && now - m_moves.back().first < m_style.sample;
    return wasMoving ? (m_moves.back().second - m_moves.front().second) / span.count() * m_style.sample.count()
                     : QPointF();
}

} // namespace vindolo
