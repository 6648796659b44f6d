/*
 * Turns touches into sideways movement of the strip and brings it to rest on a card. Each touch
 * runs from grab() through drag() to letGo(), which picks the nearest card, slides there and then
 * emits settled.
 */
#include "components/finalscreen/cardStrip.h"

#include "engine/input/input.h"

#include <cmath>

namespace vindolo::finalscreen {

namespace {
constexpr double sidewaysSlop = 10;
constexpr double verticalSlop = 30;
} // namespace

void CardStrip::follow()
{
    onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Began) {
            input().setFocus(touch, this);
            grab();
        } else if (!m_isDown) {
            // Reached also by the rest of a touch that drag() has handed over.
            return false;
        } else if (touch.phase == Phase::Moved) {
            drag(touch);
        } else {
            letGo();
            // letGo() leaves m_isDragging as it was, so a swipe or a cancelled touch is not taken
            // for a tap.
            if (touch.phase == Phase::Ended && !m_isDragging)
                tapped.emit();
        }
        return true;
    });
}

void CardStrip::grab()
{
    stopAnimations();
    m_grabbedAt = x();
    m_isDown = true;
    m_isDragging = false;
    m_fling.grab(clock().now(), position(), clock(), *this, [this] { return position(); });
}

void CardStrip::drag(const Touch &touch)
{
    // Once a drag has gone sideways it stays with the strip, however far it strays vertically.
    if (!m_isDragging && std::abs(touch.travel().y()) > verticalSlop) {
        letGo();
        handOverDrag(touch, Axis::Vertical);
        return;
    }
    m_isDragging = m_isDragging || std::abs(touch.travel().x()) > sidewaysSlop;
    if (m_isDragging)
        setX(m_grabbedAt + touch.travel().x());
}

void CardStrip::letGo()
{
    m_isDown = false;
    const double speed = m_fling.release(clock().now()).x();
    // At x = -250 and a speed of -40 the target is -370, which rounds to card 1; released at rest,
    // the strip would go back to card 0.
    const double target = x() + (m_fling.flings(speed) ? fling.reach * speed : 0);
    const int card = std::clamp(int(std::lround(-target / pitch)), 0, std::max(m_count - 1, 0));
    animate({.x = -card * pitch, .time = 400ms, .easing = Easing::OutQuad}, [this, card] { settled.emit(card); });
}

} // namespace vindolo::finalscreen
