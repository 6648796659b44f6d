// A node's listeners, and the press gesture that nearly everything touchable is built on.
#include "engine/display/stage.h"

#include <cmath>

namespace vindolo {

namespace {
// How far outside its bounds, in design units, a press may still be released.
constexpr double releaseMargin = 40;

void call(const Action &action)
{
    if (action)
        action();
}
} // namespace

Node::Listening &Node::listening()
{
    if (!m_listening)
        m_listening = std::make_unique<Listening>();
    return *m_listening;
}

bool Node::isListening() const
{
    // Wheel listeners do not count here.
    return m_listening && (m_listening->touch.isConnected() || m_listening->tap.isConnected());
}

Handle Node::onTouch(Owner &owner, std::function<bool(const Touch &)> listener)
{
    return listening().touch.connect(owner, std::move(listener));
}

Handle Node::onTap(Owner &owner, std::function<bool(const Tap &)> listener)
{
    return listening().tap.connect(owner, std::move(listener));
}

Handle Node::onWheel(Owner &owner, std::function<bool(const Wheel &)> listener)
{
    return listening().wheel.connect(owner, std::move(listener));
}

bool Node::handOverDrag(const Touch &touch, Axis axis)
{
    for (Node *group = m_parent; group; group = group->m_parent) {
        if (group->takeDrag(touch, axis))
            return true;
    }
    return false;
}

// Takes the finger's focus when it begins, so that later moves and the release arrive here
// wherever the finger goes. The captured finger is empty while no press is under way.
Handle Node::onPress(Owner &owner, Press press)
{
    return onTouch(owner, [this, press = std::move(press), finger = std::optional<int>()](const Touch &touch) mutable {
        if (touch.phase == Phase::Began) {
            finger = touch.id;
            input().setFocus(touch, this);
            for (Node *group = m_parent; group; group = group->m_parent)
                group->childPressed();
            call(press.pressed);
            return true;
        }
        // Consumes other fingers, and the rest of a drag that was handed over, without any effect.
        if (finger != touch.id)
            return true;

        if (touch.phase == Phase::Moved) {
            const double across = std::abs(touch.travel().x());
            const double along = std::abs(touch.travel().y());
            const bool wiggled = press.verticalLimit && along > *press.verticalLimit;
            const Axis axis = along >= across && !wiggled ? Axis::Vertical : Axis::Horizontal;
            // With a verticalLimit of 20, a travel of 5 across and 25 along is offered as a
            // horizontal drag, even below dragLimit. Without that limit the larger direction
            // decides, and a tie is vertical. If no group takes the drag, the press goes on and
            // the next move offers it again.
            if ((wiggled || std::max(across, along) > press.dragLimit) && handOverDrag(touch, axis)) {
                finger.reset();
                call(press.cancelled);
            }
            return true;
        }

        finger.reset();
        const QRectF near = contentBounds().adjusted(-releaseMargin, -releaseMargin, releaseMargin, releaseMargin);
        // The travel is the sum of both directions: 15 and 20 make 35 and count as staying, while
        // 30 and 20 make 50, and then the position must lie within the widened bounds.
        const bool stayed = touch.travel().manhattanLength() < releaseMargin || near.contains(touch.position);
        call(touch.phase == Phase::Ended && (stayed || press.releasesAnywhere) ? press.released : press.cancelled);
        return true;
    });
}

} // namespace vindolo
