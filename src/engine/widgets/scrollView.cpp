/*
 * Moves a content group inside a window in answer to touches, the wheel and calls from code. A
 * touch first takes the focus, becomes a drag once it has travelled far enough to have an axis,
 * and on release turns into a glide, a fling or a bounce. Those motions run under m_moving, so one
 * release of that owner ends whichever is going on. Every change of the offset passes through
 * moveContent, which tells the listeners. Signals are emitted in the middle of a release, so the
 * code after them checks that the view still exists and that no listener has started a glide.
 */
#include "engine/widgets/scrollView.h"

#include "engine/input/input.h"

#include <cmath>

namespace vindolo {

namespace {
constexpr double axisSlop = 6;
constexpr double pullResistance = 0.5;
constexpr double restingSpeed = 0.02;
constexpr double brakingBeyondEnd = 0.5;
constexpr auto bounceTime = 350ms;
} // namespace

ScrollView::ScrollView(Group &parent, const QRectF &area, const ScrollStyle &style)
    : Container(parent, area.width(), area.height()),
      m_style(style),
      m_fling(style.fling),
      m_background(add<Rect>({}, area.width(), area.height(), style.background)),
      m_content(add<Group>())
{
    setPosition(area.center());
    m_content.setMovesChildren(true);
    m_content.setPosition(localBounds().topLeft());
    onTouch([this](const Touch &touch) { return handleTouch(touch); });
    onWheel(*this, [this](const Wheel &wheel) { return handleWheel(wheel); });
}

void ScrollView::setSize(double width, double height)
{
    Container::setSize(width, height);
    m_background.setSize(width, height);
    // The content hangs from the top-left corner of the local bounds, so it has to be placed anew
    // although its offset stays the same.
    moveContent(m_offset);
}

bool ScrollView::scrolls(Axis axis) const
{
    return !m_locked && (axis == Axis::Vertical ? m_style.vertical : m_style.horizontal);
}

QPointF ScrollView::endOffset() const
{
    QRectF extent; // of what is painted, since that is known without walking the items
    for (int index = 0; index < m_content.childCount(); ++index)
        extent |= m_content.child(index).paintedBounds();
    const double right = m_scrollWidth.value_or(extent.right() + m_style.endPadding);
    const double bottom = m_scrollHeight.value_or(extent.bottom() + m_style.endPadding);
    // Content 1000 high in a view of 400 ends at -600. Content that is smaller than the view ends
    // at 0, never above, which the clamps against 0 rely on.
    return {m_style.horizontal ? std::min(width() - right, 0.0) : 0,
            m_style.vertical ? std::min(height() - bottom, 0.0) : 0};
}

QPointF ScrollView::clamped(QPointF offset) const
{
    const QPointF end = endOffset();
    return {std::clamp(offset.x(), end.x(), 0.0), std::clamp(offset.y(), end.y(), 0.0)};
}

std::optional<Edge> ScrollView::edgePassed(QPointF offset) const
{
    // What is left after clamping tells the side: positive is past the start, negative past the
    // far end. When both axes are beyond, the vertical one wins.
    const QPointF beyond = offset - clamped(offset);
    if (beyond.y() != 0)
        return beyond.y() > 0 ? Edge::Top : Edge::Bottom;
    if (beyond.x() != 0)
        return beyond.x() > 0 ? Edge::Left : Edge::Right;
    return std::nullopt;
}

void ScrollView::moveContent(QPointF offset)
{
    m_content.setPosition(localBounds().topLeft() + offset);
    // The new offset is stored before the signal, so listeners read the current one. A call that
    // changes nothing stays silent.
    if (std::exchange(m_offset, offset) != offset)
        moved.emit();
}

void ScrollView::setOffset(QPointF offset)
{
    stop();
    moveContent(offset);
}

void ScrollView::scrollTo(QPointF offset, Millis time, Action onComplete)
{
    stop();
    // The start of the tween is captured after this jump, so with no time left it runs from the
    // target to the target and merely brings the completion.
    if (time <= 0ms)
        moveContent(offset);
    const auto step = [this, offset, from = m_offset](double progress) {
        moveContent(from + (offset - from) * progress);
    };
    m_glide = clock().tween(
        m_moving, {.time = time, .easing = Easing::OutQuad, .onStep = guard(step), .onComplete = guard([onComplete] {
                                                                                       if (onComplete)
                                                                                           onComplete();
                                                                                   })});
}

void ScrollView::scrollTo(Edge edge, Millis time, Action onComplete)
{
    QPointF target = m_offset;
    if (edge == Edge::Top || edge == Edge::Bottom)
        target.setY(edge == Edge::Top ? 0 : endOffset().y());
    else
        target.setX(edge == Edge::Left ? 0 : endOffset().x());
    scrollTo(target, time, std::move(onComplete));
}

void ScrollView::settle()
{
    // Inside the ends nothing happens, and stopped is not emitted either.
    if (edgePassed(m_offset))
        scrollTo(clamped(m_offset), bounceTime, [this] { stopped.emit(); });
}

bool ScrollView::takeDrag(const Touch &touch, Axis axis)
{
    if (!scrolls(axis))
        return false;
    // Taking the focus clears the axis, so the axis is set after it.
    takeFocus(touch);
    m_axis = axis;
    beginDrag();
    return true;
}

void ScrollView::beginDrag()
{
    // Sampling by the clock begins with the drag itself; a style that follows the moves has
    // already grabbed in takeFocus, when the finger came down.
    if (!m_style.fling.followsMoves)
        m_fling.grab(clock().now(), m_offset, clock(), *this, [this] { return m_offset; });
    dragBegan.emit();
}

void ScrollView::childPressed()
{
    // A press on an item halts content that is coasting. Beyond an end it runs on, since halting
    // there would leave the content out of bounds with nothing to bring it back.
    if (m_coasting.isActive() && !edgePassed(m_offset))
        stop();
}

void ScrollView::takeFocus(const Touch &touch)
{
    input().setFocus(touch, this);
    m_finger = touch.id;
    m_axis.reset();
    // The finger is tracked in the parent's coordinates, which do not shift when the content
    // moves; drag divides by the view's scale.
    m_lastFinger = parent()->fromStage(touch.position);
    if (m_style.fling.followsMoves)
        m_fling.grab(touch.time, m_lastFinger, clock(), *this);
    if (!m_locked)
        stop();
}

bool ScrollView::handleTouch(const Touch &touch)
{
    // A new finger takes over from an earlier one, whose further touches are then refused by the
    // check on the id.
    if (touch.phase == Phase::Began)
        takeFocus(touch);
    else if (m_finger != touch.id)
        return false;
    else if (touch.phase == Phase::Moved)
        drag(touch);
    else
        letGo(touch);
    return true;
}

void ScrollView::drag(const Touch &touch)
{
    if (!m_axis) {
        // A travel of 3 across and 2 down adds up to 5 and still waits. The last finger position
        // is left alone meanwhile, so the first step makes up for the whole way.
        if (touch.travel().manhattanLength() < axisSlop)
            return;
        const Axis axis =
            std::abs(touch.travel().y()) >= std::abs(touch.travel().x()) ? Axis::Vertical : Axis::Horizontal;
        // A drag along an axis that this view does not scroll is offered elsewhere first. If it is
        // taken, this view forgets the finger and bounces back if it had been caught beyond an
        // end.
        if (!scrolls(axis) && handOverDrag(touch, axis)) {
            m_finger.reset();
            return settle();
        }
        if (m_locked)
            return;
        m_axis = axis;
        beginDrag();
    }
    const QPointF at = parent()->fromStage(touch.position);
    const QPointF moved = at - std::exchange(m_lastFinger, at);
    m_fling.moved(touch.time, at);

    // At a scale of 2, a finger that moves 10 in the parent moves the content by 5.
    const QPointF step(scrolls(Axis::Horizontal) ? moved.x() / xScale() : 0,
                       scrolls(Axis::Vertical) ? moved.y() / yScale() : 0);
    // A step that would end beyond an end counts half: from 0, a pull of 10 leads to 5.
    if (m_style.bounces)
        moveContent(m_offset + step * (edgePassed(m_offset + step) ? pullResistance : 1));
    else
        moveContent(clamped(m_offset + step));
}

void ScrollView::letGo(const Touch &touch)
{
    // The finger is forgotten before any signal, so isDragging is already false for the listeners.
    m_finger.reset();
    const QPointF speed = m_fling.release(touch.time);
    // Without an axis this was a tap. It may have caught the content in the middle of a bounce,
    // which has to be resumed; a locked view stopped nothing.
    if (!m_axis)
        return m_locked ? void() : settle();

    const Ref<ScrollView> self = this;
    dragEnded.emit();
    const auto edge = self ? edgePassed(m_offset) : std::nullopt;
    if (edge)
        limitReached.emit(*edge);
    // A listener may have destroyed the view or begun its own scrollTo, which then replaces the
    // fling and the bounce.
    if (!self || m_glide.isActive())
        return;
    if (m_style.fling.reach > 0)
        return glide(speed);
    if (edge)
        return settle();

    // The speed is per sample and the fling counts per millisecond: 300 units in a sample of 100
    // ms become 3.
    const QPointF velocity = speed / double(m_style.fling.sample.count());
    const auto limited = [this](double speed, Axis axis) {
        return scrolls(axis) ? std::clamp(speed, -m_style.maxVelocity, m_style.maxVelocity) : 0;
    };
    fling({limited(velocity.x(), Axis::Horizontal), limited(velocity.y(), Axis::Vertical)});
}

void ScrollView::glide(QPointF speed)
{
    const bool across = m_axis == Axis::Horizontal;
    const QPointF end = endOffset();
    const auto glide = across ? glideAfter(m_offset.x(), speed.x(), end.x(), m_style.fling)
                              : glideAfter(m_offset.y(), speed.y(), end.y(), m_style.fling);
    if (!glide)
        return stopped.emit();
    // Only the axis of the drag glides; the other keeps its offset.
    scrollTo(across ? QPointF(glide->offset, m_offset.y()) : QPointF(m_offset.x(), glide->offset), glide->time);
}

void ScrollView::fling(QPointF velocity)
{
    m_coasting = clock().eachFrame(m_moving, [this, velocity, self = Ref<ScrollView>(this)](Millis elapsed) mutable {
        if (!self)
            return false;
        // A long stall counts as four frames at most, so the content does not leap after it.
        const double frames = std::min(double(elapsed.count()) / Clock::frame.count(), 4.0);
        const QPointF next = m_offset + velocity * frames * Clock::frame.count();
        const auto edge = edgePassed(next);
        // The power makes the braking independent of the frame rate: at a friction of 0.972, a
        // step two frames long keeps about 0.945 of the speed.
        velocity *= std::pow(edge ? brakingBeyondEnd : m_style.friction, frames);
        moveContent(m_style.bounces ? next : clamped(next));
        // Beyond an end the fling already counts as resting at 0.2 instead of 0.02, so that the
        // way back starts sooner.
        if (velocity.manhattanLength() > restingSpeed * (edge ? 10 : 1))
            return true;
        if (edge)
            limitReached.emit(*edge);
        if (self && !m_glide.isActive())
            edgePassed(m_offset) ? settle() : stopped.emit();
        return false;
    });
}

bool ScrollView::handleWheel(const Wheel &wheel)
{
    const bool sideways = std::abs(wheel.amount.x()) > std::abs(wheel.amount.y());
    if (m_locked || isDragging() || (sideways && !m_style.horizontal))
        return false;
    if (m_wheelHandler) {
        m_wheelHandler(wheel);
        return true;
    }
    // A strip leaves the plain wheel to the list that it lies in, and uses it only when it stands alone.
    for (const Group *group = parent(); group && !m_style.vertical && !sideways; group = group->parent()) {
        if (dynamic_cast<const ScrollView *>(group))
            return false;
    }
    // A view that scrolls only sideways turns the plain wheel into sideways travel.
    const QPointF step = m_style.vertical && !sideways ? QPointF(0, wheel.amount.y())
                                                       : QPointF(sideways ? wheel.amount.x() : wheel.amount.y(), 0);
    // The edge is taken from the unclamped target: at -590 with the end at -600, a step of 30 aims
    // at -620, stops at -600 and reports the limit.
    const auto edge = edgePassed(m_offset - step);
    setOffset(clamped(m_offset - step));
    if (edge == Edge::Bottom || edge == Edge::Right)
        limitReached.emit(*edge);
    return true;
}

} // namespace vindolo
