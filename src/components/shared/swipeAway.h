// An item of a vertical list that can be dragged to the right, and leaves when it has been dragged far enough.
#pragma once

#include "engine/display/group.h"

namespace vindolo {

class SwipeAway : public Group {
public:
    enum class Swipe {
        Off,
        Bounces, ///< follows the finger, but always comes back
        Leaves,
    };

    /// It rests at x 0, and leaves once it is further right than `reach`.
    SwipeAway(Group &parent, double reach);

    void setSwipe(Swipe swipe) { m_swipe = swipe; }

    Signal<> swipedAway;    ///< it has slid out of sight; the listener removes it
    Signal<QPointF> tapped; ///< beside its buttons, at this point of the stage

private:
    bool handleTouch(const Touch &touch);
    void follow(const Touch &touch);

    double m_reach;
    Swipe m_swipe = Swipe::Off;
    bool m_isHeld = false;
    bool m_isDragged = false;
    double m_grip = 0;
    Handle m_bounce;
};

} // namespace vindolo
