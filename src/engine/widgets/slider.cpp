/*
 * Draws a track centred on 0 and converts between the handle's position on it and a value from 0
 * to 100. Both the code and the finger go through setValue, which moves the fill and the handle
 * together; a touch then reports its phase.
 */
#include "engine/widgets/slider.h"

#include "engine/input/input.h"

namespace vindolo {

Slider::Slider(Group &parent, const SliderStyle &style, double value)
    : Group(parent), m_travel(style.width - 2 * style.frameSize.width())
{
    const double capWidth = style.frameSize.width();
    const double height = style.frameSize.height();
    m_size = {style.width, std::max(height, style.handleSize.height())};
    setHitArea(m_size.width(), m_size.height());

    add<Image>({.x = -m_travel / 2, .anchor = Anchor::right}, style.left, capWidth, height);
    add<Image>({.x = m_travel / 2, .anchor = Anchor::left}, style.right, capWidth, height);
    add<Image>({}, style.middle, m_travel, height);
    m_fill = &add<Image>({.x = -m_travel / 2, .anchor = Anchor::left}, style.fill, 0, height);
    m_handle = &add<Group>();
    m_handle->add<Image>({}, style.handle, style.handleSize.width(), style.handleSize.height());
    // The fill and the handle must exist by now, since setValue resizes one and moves the other.
    setValue(value);
    onTouch([this](const Touch &touch) { return slide(touch); });
}

void Slider::setValue(double value)
{
    m_value = std::clamp(value, 0.0, 100.0);
    m_fill->setSize(m_travel * m_value / 100, m_fill->height());
    // With a travel of 360, a value of 75 makes the fill 270 wide and puts the handle at 90.
    m_handle->setX(m_fill->width() - m_travel / 2);
}

bool Slider::slide(const Touch &touch)
{
    const QPointF at = fromStage(touch.position);
    if (touch.phase == Phase::Began) {
        input().setFocus(touch, this);
        // Taking hold of the handle must not move it; a touch on the track brings it there.
        m_grip = m_handle->boundsInParent().contains(at) ? at.x() - m_handle->x() : 0;
    } else if (input().focus(touch) != this && touch.phase != Phase::Cancelled) {
        // A cancelled touch passes even without the focus, so that listeners hear of its end.
        return false;
    }
    // Differences this small are rounding, and must not alter the value when the handle is merely
    // touched.
    if (const double x = at.x() - m_grip; std::abs(x - m_handle->x()) > 0.01)
        setValue((x / m_travel + 0.5) * 100);
    touched.emit(touch.phase);
    return true;
}

} // namespace vindolo
