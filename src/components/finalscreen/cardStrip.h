// A row of cards that is swiped sideways and comes to rest with one of them in the middle.
#pragma once

#include "engine/display/group.h"
#include "engine/widgets/fling.h"

namespace vindolo::finalscreen {

class CardStrip : public Group {
public:
    static constexpr double pitch = 600;
    /// Sampled every 50 ms: let go faster than 5 units a sample, it counts as three samples further on.
    static constexpr FlingStyle fling{.sample = 50ms, .slowest = 5, .reach = 3};

    /// Card i belongs at x = i * pitch.
    CardStrip(Group &parent, int count) : Group(parent), m_count(count) {}

    /// Follows the touches on its cards, from now on. A vertical drag is handed to the scroll view around it; a touch
    /// beside the cards, on the counter say, is not the strip's.
    void follow();

    /// The card in the middle, from 0.
    Signal<int> settled;
    Signal<> tapped;

private:
    void grab();
    void drag(const Touch &touch);
    void letGo();

    int m_count;
    double m_grabbedAt = 0;
    bool m_isDown = false;
    bool m_isDragging = false;
    Fling m_fling{fling};
};

} // namespace vindolo::finalscreen
