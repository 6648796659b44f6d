/*
 * Sorts each touch on the item into a tap, a drag to the right or a vertical drag that is handed
 * over to the list. `handleTouch` takes the focus and decides at the end of the touch, while
 * `follow` moves the item in between and starts its departure.
 */
#include "components/shared/swipeAway.h"

#include "engine/input/input.h"

namespace vindolo {

namespace {
constexpr double dragLimit = 10;
constexpr double tapLimit = 3;
} // namespace

SwipeAway::SwipeAway(Group &parent, double reach) : Group(parent), m_reach(reach)
{
    onTouch([this](const Touch &touch) { return handleTouch(touch); });
}

bool SwipeAway::handleTouch(const Touch &touch)
{
    if (touch.phase == Phase::Began && m_swipe != Swipe::Off) {
        input().setFocus(touch, this);
        for (Group *group = parent(); group; group = group->parent())
            group->childPressed();
        m_isHeld = true;
        m_isDragged = false;
        // Keeps the finger's place on the item: gripped at 120 with x at 20, it moves to x 50 when
        // the finger reaches 150.
        m_grip = touch.position.x() - x();
        return true;
    }
    if (!m_isHeld)
        return false;
    if (!touch.isOver()) {
        follow(touch);
        return true;
    }
    m_isHeld = false;
    if (m_isDragged)
        m_bounce = animate({.x = 0, .time = 500ms, .easing = Easing::OutBounce});
    else if (touch.phase == Phase::Ended && std::abs(touch.travel().y()) < tapLimit)
        tapped.emit(touch.position);
    return true;
}

void SwipeAway::follow(const Touch &touch)
{
    if (!m_isDragged) {
        if (std::abs(touch.travel().y()) > dragLimit)
            m_isHeld = !handOverDrag(touch, Axis::Vertical);
        else
            m_isDragged = touch.travel().x() > dragLimit;
        return;
    }
    m_bounce.cancel();
    setX(touch.position.x() - m_grip);
    if (x() > m_reach && m_swipe == Swipe::Leaves) {
        m_isHeld = false;
        // Off refuses further touches, so a departing item cannot be caught again.
        m_swipe = Swipe::Off;
        animate({.x = width() + device().width(), .time = 200ms, .block = true}, [this] { swipedAway.emit(); });
    }
}

} // namespace vindolo
