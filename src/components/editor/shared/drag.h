// The drag that the editor's objects and handles share: it follows one finger from its beginning to its end.
#pragma once

#include "engine/display/node.h"

namespace vindolo {

struct Drag {
    using Step = std::function<void(const Touch &)>;

    Step began;
    Step moved; ///< also for the place where the finger lifts
    Step ended; ///< also when the touch is cancelled
};

/// Consumes every touch on the node, for as long as the owner lives.
void onDrag(Node &node, Owner &owner, Drag drag);
/// Lets a drag on the node move it within its parent; `moved` follows every step.
void makeDraggable(Node &node, Owner &owner, Action moved = {});
/// How far a touch has come, in a node's coordinates.
QPointF travelIn(const Node &node, const Touch &touch);

} // namespace vindolo
