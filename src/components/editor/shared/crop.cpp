/*
 * Wraps a picture in a group with four handles and replaces both with an image of the framed part.
 * The frame, m_area, is kept in the group's own coordinates: a handle's drag changes it through
 * moveEdge and layOut, while a drag elsewhere moves the whole group and leaves it unchanged. it()
 * ends the crop and can be called only once, because it removes the handles and then the group.
 */
#include "components/editor/shared/crop.h"

#include "components/editor/shared/drag.h"
#include "engine/display/stage.h"

namespace vindolo {

namespace {
constexpr QColor handleColor = rgb(1, 0, 0);
constexpr double handleSide = 30;
constexpr double handleReach = 60;
constexpr double inset = 2;
constexpr double smallestSide = 1;
} // namespace

Crop::Crop(Group &parent, Node &picture)
    : Group(parent), m_chrome(add<Group>()), m_frame(m_chrome.add<Rect>({}, 0, 0, transparent))
{
    // The group takes over the position before the picture's is zeroed, so the picture stays where
    // it was.
    setPosition(picture.position());
    picture.setPosition({});
    // Index 0 puts the picture beneath the frame and handles, which the initialiser list has
    // already added.
    insert(0, picture);
    m_limits = picture.boundsInParent();
    m_area = m_limits.adjusted(inset, inset, -inset, -inset);
    m_frame.setStroke(handleColor, inset);
    // layOut finds the handles by index, so this order of left, right, top, bottom must match it.
    addHandle(Qt::LeftEdge, "crop_left");
    addHandle(Qt::RightEdge, "crop_right");
    addHandle(Qt::TopEdge, "crop_top");
    addHandle(Qt::BottomEdge, "crop_bottom");
    makeDraggable(*this, *this);
    layOut();
}

void Crop::addHandle(Qt::Edge edge, const QString &name)
{
    auto &handle = m_chrome.add<Group>();
    handle.setName(name);
    handle.add<Circle>({}, handleReach, transparent);
    handle.add<Rect>({.rotation = 45}, handleSide, handleSide, handleColor);
    m_handles.push_back(&handle);

    const auto origin = std::make_shared<QPointF>();
    // Each step adds the whole travel to the starting place, so rounding or clamping in one step
    // doesn't build up in the next.
    onDrag(handle, *this,
           {.began = [origin, &handle](const Touch &) { *origin = handle.position(); },
            .moved = [this, origin, edge](const Touch &touch) { moveEdge(edge, *origin + travelIn(*this, touch)); }});
}

void Crop::moveEdge(Qt::Edge edge, QPointF to)
{
    switch (edge) {
    // An edge stops one unit short of the opposite one: with the right edge at 100, dragging the
    // left to 150 gives 99.
    case Qt::LeftEdge: m_area.setLeft(std::min(to.x(), m_area.right() - smallestSide)); break;
    case Qt::RightEdge: m_area.setRight(std::max(to.x(), m_area.left() + smallestSide)); break;
    case Qt::TopEdge: m_area.setTop(std::min(to.y(), m_area.bottom() - smallestSide)); break;
    case Qt::BottomEdge: m_area.setBottom(std::max(to.y(), m_area.top() + smallestSide)); break;
    }
    m_area &= m_limits;
    layOut();
}

void Crop::layOut()
{
    const QPointF middle = m_area.center();
    m_frame.setSize(m_area.width(), m_area.height());
    m_frame.setPosition(middle);
    m_handles[0]->setPosition(m_area.left(), middle.y());
    m_handles[1]->setPosition(m_area.right(), middle.y());
    m_handles[2]->setPosition(middle.x(), m_area.top());
    m_handles[3]->setPosition(middle.x(), m_area.bottom());
}

Image &Crop::it()
{
    // The handles go first, or they would appear in the captured image.
    m_chrome.remove();
    setClip(m_area);
    // At least one pixel per unit: a 200 by 100 area gives 400 by 200 pixels at a density of 2,
    // and 200 by 100 at 0.5.
    const QSize pixels = (m_area.size() * std::max(stage().pixelsPerUnit(), 1.0)).toSize().expandedTo({1, 1});
    const QPointF place = transform().map(m_area.center());
    auto &cut = parent()->add<Image>({.x = place.x(), .y = place.y()}, Picture(stage().capture(*this, pixels)),
                                     m_area.width(), m_area.height());
    // This must follow the capture and the use of parent(), as both need the group in place.
    remove();
    return cut;
}

} // namespace vindolo
