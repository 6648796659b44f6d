/*
 * Reduces a node's touches to a drag by a single finger, and builds moving a node on top of that.
 * Positions are worked out from the drag's start plus its whole travel, not from step to step.
 */
#include "components/editor/shared/drag.h"

#include "engine/display/group.h"
#include "engine/input/input.h"

namespace vindolo {

void onDrag(Node &node, Owner &owner, Drag drag)
{
    node.onTouch(owner, [&node, drag = std::move(drag), finger = std::optional<int>()](const Touch &touch) mutable {
        // With no finger held, value_or yields the touch's own id, so any finger may begin. A
        // second finger matches neither branch and is merely consumed.
        if (touch.phase == Phase::Began && finger.value_or(touch.id) == touch.id) {
            finger = touch.id;
            node.input().setFocus(touch, &node);
            if (drag.began)
                drag.began(touch);
        } else if (finger == touch.id) {
            // A cancelled touch skips the move but still reaches ended.
            if (touch.phase != Phase::Cancelled && drag.moved)
                drag.moved(touch);
            if (touch.isOver())
                finger.reset();
            if (touch.isOver() && drag.ended)
                drag.ended(touch);
        }
        return true;
    });
}

void makeDraggable(Node &node, Owner &owner, Action moved)
{
    const auto origin = std::make_shared<QPointF>();
    const auto follow = [&node, origin, moved = std::move(moved)](const Touch &touch) {
        // The travel is measured in the parent because that is where position() counts.
        node.setPosition(*origin + travelIn(*node.parent(), touch));
        if (moved)
            moved();
    };
    onDrag(node, owner, {.began = [&node, origin](const Touch &) { *origin = node.position(); }, .moved = follow});
}

QPointF travelIn(const Node &node, const Touch &touch)
{
    // Converting both points takes the node's scale into account: 100 stage units are 50 in a node
    // drawn at twice its size.
    return node.fromStage(touch.position) - node.fromStage(touch.start);
}

} // namespace vindolo
