/*
 * Draws a frame with two handles around an element and turns drags of the handles into its scale
 * and rotation. The element holds the real pose: a drag step changes the element first, and
 * updateTransform() then derives the frame and the places of both handles from it. Each handle
 * remembers which point of the element it was grabbed at, and that point is made to follow the
 * pointer. Once the element is gone, drags and updates do nothing.
 */
#include "components/editor/shared/scaleAndRotate.h"

#include "components/editor/shared/drag.h"
#include "components/editor/shared/geometry.h"

namespace vindolo {

namespace {
constexpr double strokeWidth = 4;
constexpr double squareSide = 18;
constexpr double discRadius = 24;
constexpr double handleReach = 56;
constexpr double addButtonRoom = 125; // the canvas's bottom-right corner is taken
constexpr auto returnDelay = 500ms;
constexpr auto fadeTime = 200ms;

QPointF clampedTo(QPointF point, const QRectF &area)
{
    return {std::clamp(point.x(), area.left(), area.right()), std::clamp(point.y(), area.top(), area.bottom())};
}
} // namespace

TransformMarker::TransformMarker(Group &parent, Ui &ui, CanvasElement &element, const QRectF &room)
    : Group(parent),
      m_element(element),
      m_canvas(room),
      m_frame(add<Container>({}, element.surface().width() + strokeWidth, element.surface().height() + strokeWidth)
                  .add<Rect>({}, 0, 0, transparent)),
      m_scaleHandle(add<Group>()),
      m_rotateHandle(add<Group>())
{
    m_frame.setStroke(palette::highlight, strokeWidth);
    m_scaleHandle.setName("scale");
    m_scaleHandle.add<Rect>({}, squareSide, squareSide, black).setStroke(palette::highlight, strokeWidth);
    m_rotateHandle.setName("rotate");
    m_rotateHandle.add<Circle>({}, discRadius).setStroke(palette::highlight, strokeWidth / 2);
    m_rotateHandle.add<Image>({.scale = 0.7}, ui.frame("text_rotation")).setTint(palette::highlight);

    listen(m_scaleHandle, [this](QPointF pointer) {
        // The reach is in the element's own coordinates, so it stays the same while the scale
        // changes.
        m_element->setScale(geometry::scaleFor(m_reach, pointer - m_element->position()));
    });
    listen(m_rotateHandle, [this](QPointF pointer) {
        // A turn relative to the present pose: from where the grabbed point lies now to the
        // pointer. It is therefore added to the rotation, and the next step measures from the
        // turned element.
        const double turn = geometry::turnBetween(m_element->position(), m_element->transform().map(m_reach), pointer);
        m_element->setRotation(m_element->rotation() + turn);
    });
    makeDraggable(element, *this, [this] { updateTransform(); });
    updateTransform();
}

void TransformMarker::listen(Node &handle, std::function<void(QPointF)> step)
{
    const auto grab = [this, &handle](const Touch &) {
        // A handle may have been moved away from its corner, so its actual place is mapped back
        // onto the element.
        m_grabbed = handle.position();
        m_reach = m_element ? m_element->transform().inverted().map(m_grabbed) : QPointF();
    };
    const auto move = [this, &handle, step = std::move(step)](const Touch &touch) {
        if (!m_element)
            return;
        // Adding the travel to the handle's place, instead of using the touch itself, keeps the
        // handle from jumping when it is grabbed off its centre.
        step(m_grabbed + travelIn(*this, touch));
        updateTransform();
        // Must follow updateTransform(), which puts the handles inside the room. The held one
        // follows its point on the element instead, until the release places it again.
        handle.setPosition(m_element->transform().map(m_reach));
    };
    handle.setHitArea(handleReach, handleReach);
    onDrag(handle, *this, {grab, move, [this](const Touch &) { updateTransform(); }});
}

void TransformMarker::updateTransform()
{
    if (!m_element)
        return;
    // The size is multiplied rather than the frame scaled, so the stroke keeps its width.
    m_frame.setSize(m_element->width() * m_element->xScale(), m_element->height() * m_element->yScale());
    m_frame.setPosition(m_element->position());
    for (Node *part : std::initializer_list<Node *>{&m_frame, &m_scaleHandle, &m_rotateHandle})
        part->setRotation(m_element->rotation());
    placeHandles();
}

// A photo usually reaches beyond its canvas, so the handles stay where they can be seen and reached.
void TransformMarker::placeHandles()
{
    const QRectF box = m_element->localBounds();
    const QTransform toCanvas = m_element->transform();
    // Centred on the corner, so that points clamped to the right or bottom edge fall inside. With
    // the corner at (300, 200) it spans 175 to 425 across and 75 to 325 down, and a scale handle
    // caught in it moves to x = 175.
    const QRectF taken(m_canvas.bottomRight() - QPointF(addButtonRoom, addButtonRoom), QSizeF(2, 2) * addButtonRoom);

    QPointF side = clampedTo(toCanvas.map(QPointF(box.right(), 0)), m_canvas);
    if (taken.contains(side))
        side.setX(taken.left());
    m_scaleHandle.setPosition(side);

    // Shrunk by the disc's radius so that the whole disc stays in the room, which must be at least
    // 48 wide and high for the clamping bounds to be in order.
    const QRectF inner = m_canvas.adjusted(discRadius, discRadius, -discRadius, -discRadius);
    // The first corner that is clear of the button and more than 24 from the scale handle wins. If
    // none is, the handle stays at the last one tried, the top right.
    for (const QPointF corner : {box.bottomRight(), box.bottomLeft(), box.topLeft(), box.topRight()}) {
        const QPointF place = clampedTo(toCanvas.map(corner), inner);
        m_rotateHandle.setPosition(place);
        if (!taken.contains(place) && QLineF(place, side).length() > discRadius)
            break;
    }
}

void TransformMarker::hideFor(Millis time)
{
    // Ends a fade that is still pending, so that a repeated call starts the wait anew. For 300 ms
    // the marker begins to show after 800 ms, and takes the element's new pose at that moment.
    stopAnimations();
    setAlpha(0);
    animate({.alpha = 1, .time = fadeTime, .delay = time + returnDelay, .onStart = [this] { updateTransform(); }});
}

} // namespace vindolo
