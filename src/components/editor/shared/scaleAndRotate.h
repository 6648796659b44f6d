// The desktop edition's transform marker: a frame around an element, with a handle that scales it and one that turns
// it. The element itself can be dragged until the marker is removed.
#pragma once

#include "components/editor/surface.h"
#include "engine/display/shapes.h"
#include "library/ui.h"

namespace vindolo {

/// Its parent has the coordinates of the element's surface.
class TransformMarker : public Group {
public:
    /// The handles stay inside `room`, the part of the canvas that nothing covers.
    TransformMarker(Group &parent, Ui &ui, CanvasElement &element, const QRectF &room);

    /// Keeps out of sight while the element is animated.
    void hideFor(Millis time);

private:
    void updateTransform();
    void placeHandles();
    void listen(Node &handle, std::function<void(QPointF)> step);

    Ref<CanvasElement> m_element;
    QRectF m_canvas;
    Rect &m_frame;
    Group &m_scaleHandle;
    Group &m_rotateHandle;
    // Where the handle that is held lay on the canvas, and on the element.
    QPointF m_grabbed;
    QPointF m_reach;
};

} // namespace vindolo
