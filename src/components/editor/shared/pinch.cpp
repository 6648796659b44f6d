/*
 * Lets the fingers that hold an element move, scale and turn it. Touches on the element and on an
 * invisible catcher over the whole surface both end in track(), which keeps one position per
 * finger, hands the positions before and after a touch to the geometry helper, and writes the
 * resulting pose to the element. Multi-touch is switched on for the lifetime of the object.
 */
#include "components/editor/shared/pinch.h"

#include "components/editor/shared/geometry.h"
#include "engine/input/input.h"

namespace vindolo {

namespace {
constexpr double dotRadius = 20;
}

Pinch::Pinch(Group &parent, CanvasElement &element)
    : Group(parent),
      m_element(element),
      m_catcher(add<Rect>({.visible = false}, element.surface().localBounds(), transparent)),
      m_dots(add<Group>({.alpha = 0.5, .visible = device().isSimulator}))
{
    input().setMultiTouch(true);
    element.onTouch(*this, [this, &element](const Touch &touch) { return track(element, touch); });
    m_catcher.onTouch([this](const Touch &touch) { return track(m_catcher, touch); });
}

void Pinch::retire()
{
    input().setMultiTouch(false);
    Group::retire();
}

bool Pinch::track(Node &node, const Touch &touch)
{
    // A finger that did not begin here is ignored, and so is everything once the element is gone.
    if (!m_element || (touch.phase != Phase::Began && !m_fingers.contains(touch.id)))
        return true;
    // Must be copied before the map changes. QMap sorts by touch id, so both lists name the
    // fingers in the same order, and a move leaves their lengths equal.
    const QList<QPointF> before = m_fingers.values();
    m_fingers[touch.id] = fromStage(touch.position);
    if (touch.phase == Phase::Began) {
        input().setFocus(touch, &node);
    } else if (touch.phase != Phase::Cancelled) {
        const auto pose = geometry::pinched({m_element->position(), m_element->xScale(), m_element->rotation()}, before,
                                            m_fingers.values());
        m_element->setPosition(pose.position);
        m_element->setScale(pose.scale);
        m_element->setRotation(pose.rotation);
    }
    // Removed only after the pose is set, so that the last movement of a lifted finger still
    // counts.
    if (touch.isOver())
        m_fingers.remove(touch.id);
    // A small icon has no room for two fingers, so once one holds it the others may land anywhere on the canvas.
    m_catcher.setVisible(!m_fingers.isEmpty());
    showFingers();
    return true;
}

void Pinch::showFingers()
{
    if (!m_dots.isVisible())
        return;
    m_dots.clear();
    for (const QPointF finger : std::as_const(m_fingers))
        m_dots.add<Circle>({.x = finger.x(), .y = finger.y()}, dotRadius);
}

} // namespace vindolo
