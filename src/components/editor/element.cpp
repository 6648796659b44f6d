/*
 * Finds the surface an element lies on and converts its shown geometry to stored units.
 */
#include "components/editor/element.h"

#include "components/editor/surface.h"

namespace vindolo {

CanvasSurface &CanvasElement::surface() const
{
    // A cast to a reference throws `std::bad_cast` if the parent is no surface, where a pointer
    // would be null.
    return dynamic_cast<CanvasSurface &>(*parent());
}

CanvasObject CanvasElement::storedBox(const QString &objectType, QPointF corner, QSizeF size) const
{
    CanvasObject object;
    object.objectType = objectType;
    object.x = corner.x() / canvasScale;
    object.y = corner.y() / canvasScale;
    object.width = size.width() / canvasScale;
    object.height = size.height() / canvasScale;
    object.cwAngle = rotation();
    return object;
}

} // namespace vindolo
