// The operations on a surface's stack. They keep its rules: photos and icons enter directly above the topmost of their
// kind, texts on top, and the sound icon and the photo credit always lie above everything.
#pragma once

#include "components/editor/surface.h"

namespace vindolo::toolBox {

/// Gives an element that was just added its place in the stack. A photo credit replaces the former one.
void place(CanvasElement &element);
void layerUp(CanvasElement &element);
void layerDown(CanvasElement &element);
/// Removes the element, and returns the topmost one of its type that remains.
CanvasElement *thrash(CanvasElement &element);

} // namespace vindolo::toolBox
