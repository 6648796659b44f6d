/*
 * Keeps the stacking order of a surface when elements are added, moved or removed. Every move goes
 * through moveTo(), which restores the top places afterwards.
 */
#include "components/editor/shared/toolBox.h"

namespace vindolo::toolBox {

namespace {
void moveTo(CanvasElement &element, int index)
{
    CanvasSurface &surface = element.surface();
    // Moving down from index 0 asks for -1, which becomes 0.
    surface.insert(std::max(index, 0), element);
    // The tag is raised last and so ends above the sound.
    for (const ObjectKind type : {ObjectKind::Sound, ObjectKind::Tag}) {
        if (CanvasElement *raised = surface.topmost(type))
            raised->toFront();
    }
}
} // namespace

void place(CanvasElement &element)
{
    CanvasSurface &surface = element.surface();
    // At the back, the new element is the topmost of its type only if it is the sole one, so
    // otherwise the peer is an older element.
    element.toBack();
    CanvasElement *peer = surface.topmost(element.type());
    if (element.type() == ObjectKind::Tag && peer != &element)
        peer->remove();
    moveTo(element, element.type() == ObjectKind::Image ? surface.indexOf(*peer) : surface.childCount());
}

void layerUp(CanvasElement &element)
{
    moveTo(element, element.surface().indexOf(element) + 1);
}

void layerDown(CanvasElement &element)
{
    moveTo(element, element.surface().indexOf(element) - 1);
}

CanvasElement *thrash(CanvasElement &element)
{
    const CanvasSurface &surface = element.surface();
    element.remove();
    return surface.topmost(element.type());
}

} // namespace vindolo::toolBox
