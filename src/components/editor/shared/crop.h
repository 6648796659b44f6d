// A crop frame: it takes a picture in, and cuts out the part between its four side handles.
#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace vindolo {

class Crop : public Group {
public:
    /// Takes the picture's place, and can be dragged with it.
    Crop(Group &parent, Node &picture);

    /// Puts the framed part where the frame is, and removes the frame with the picture.
    Image &it();

private:
    void addHandle(Qt::Edge edge, const QString &name);
    void moveEdge(Qt::Edge edge, QPointF to);
    void layOut();

    QRectF m_limits;
    QRectF m_area;
    Group &m_chrome;
    Rect &m_frame;
    std::vector<Group *> m_handles;
};

} // namespace vindolo
