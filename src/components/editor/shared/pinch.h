// Moving, scaling and turning an element with any number of fingers. It works until it is removed.
#pragma once

#include "components/editor/surface.h"
#include "engine/display/shapes.h"

#include <QMap>

namespace vindolo {

/// Its parent has the coordinates of the element's surface.
class Pinch : public Group {
public:
    Pinch(Group &parent, CanvasElement &element);

protected:
    void retire() override;

private:
    bool track(Node &node, const Touch &touch);
    void showFingers();

    Ref<CanvasElement> m_element;
    Rect &m_catcher;
    Group &m_dots;
    QMap<int, QPointF> m_fingers;
};

} // namespace vindolo
