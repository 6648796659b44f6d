/*
 * Shows the stage in a widget and feeds it the user's input. Damage reported by the stage starts a
 * timer, flush turns it into widget updates and remembers it in real pixels, and paintEvent
 * repaints those areas. Where a widget unit is one pixel the stage is painted straight onto the
 * widget, otherwise into a canvas that is kept between paints. Mouse, touch and wheel positions go
 * through toStage before they reach the input.
 */
#include "engine/window/window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace vindolo {

namespace {
constexpr double mostOfTheScreen = 0.94;
constexpr int mostAreas = 8;
} // namespace

Window::Window(Engine &engine) : m_engine(engine)
{
    // Qt no longer erases the background, so paintEvent has to cover the whole area it is asked
    // for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);

    const QSize wanted = engine.device.screenSize();
    const QSize room = screen()->availableSize();
    const bool fits = wanted.boundedTo(room) == wanted;
    // A device of 1080 by 1920 on a screen with room for 1920 by 1080 shrinks to about 571 by
    // 1015.
    resize(fits ? wanted : wanted.scaled(room * mostOfTheScreen, Qt::KeepAspectRatio));
    setMinimumSize(wanted / 4);

    m_flush.setSingleShot(true);
    m_flush.callOnTimeout([this] { flush(); });
    // The timer of zero length fires once control is back in the event loop, so a burst of changes
    // leads to one flush.
    engine.stage.damaged.connect(m_owner, [this] { m_flush.start(0); });
}

void Window::flush()
{
    const QTransform toWidget = QTransform::fromScale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    for (const QRect &area : m_engine.stage.takeDamage()) {
        m_stale += area;
        // Rounding outwards covers pixels that are touched in part: at a density of 1.5, an area
        // 10 pixels wide from 0 becomes 7 units.
        update(toWidget.mapRect(QRectF(area)).toAlignedRect());
    }
}

void Window::paintEvent(QPaintEvent *event)
{
    // The stage is painted in real pixels, whatever the screen's density, so that it can snap to them.
    const QSize pixels = size() * devicePixelRatioF();
    // The stage must know its new size before it paints.
    if (std::exchange(m_pixels, pixels) != pixels)
        m_engine.stage.setViewport(pixels);
    const auto paintAreas = [this](QPaintDevice &device, const QRegion &region) {
        QPainter painter(&device);
        // Beyond eight areas, one pass over their bounding rectangle replaces the many small ones.
        for (const QRect &area : region.rectCount() > mostAreas ? QRegion(region.boundingRect()) : region)
            m_engine.stage.paint(painter, area);
    };
    // The list is emptied on the direct path too, or it would grow without end there.
    const QRegion stale = std::exchange(m_stale, {});
    if (pixels == size()) {
        m_canvas = {};
        return paintAreas(*this, event->region());
    }
    // A new image holds undefined pixels, so it is painted whole and not just where the stage has
    // changed.
    const bool isFresh = m_canvas.size() != pixels;
    if (isFresh)
        m_canvas = QImage(pixels, QImage::Format_RGB32);
    paintAreas(m_canvas, isFresh ? m_canvas.rect() : stale);
    QPainter(this).drawImage(QRectF({}, QSizeF(pixels) / devicePixelRatioF()), m_canvas);
}

QPointF Window::toStage(QPointF point) const
{
    // The stage's transform leads to real pixels, so the point is scaled to those before the way
    // back.
    return m_engine.stage.toPixels().inverted().map(point * devicePixelRatioF());
}

void Window::sendMouse(const QMouseEvent &event, Phase phase)
{
    // Qt names no button in a move event, so there the held buttons are asked instead.
    if (phase == Phase::Moved ? event.buttons().testFlag(Qt::LeftButton) : event.button() == Qt::LeftButton)
        m_engine.stage.input().touch(phase, 0, toStage(event.position()));
}

void Window::sendTouches(const QTouchEvent &event)
{
    for (const QEventPoint &point : event.points()) {
        if (point.state() == QEventPoint::Stationary)
            continue;
        const Phase phase = point.state() == QEventPoint::Pressed    ? Phase::Began
                            : point.state() == QEventPoint::Released ? Phase::Ended
                                                                     : Phase::Moved;
        // Id 0 belongs to the mouse, so the fingers count from 1.
        m_engine.stage.input().touch(phase, point.id() + 1, toStage(point.position()));
    }
}

void Window::followWindowState()
{
    // Other changes of the window state, such as maximising, leave the minimised flag as it was
    // and end here.
    if (m_engine.device.isDesktop() || std::exchange(m_isSuspended, isMinimized()) == isMinimized())
        return;
    // Touches are cancelled first, so no drag is still held when the listeners hear of the change.
    m_engine.stage.input().cancelTouches();
    m_engine.systemEvent.emit({m_isSuspended ? SystemEvent::Kind::Suspend : SystemEvent::Kind::Resume});
}

bool Window::event(QEvent *event)
{
    Input &input = m_engine.stage.input();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press; without it, every other quick tap
    // would be lost.
    case QEvent::MouseButtonDblClick: sendMouse(*static_cast<QMouseEvent *>(event), Phase::Began); break;
    case QEvent::MouseMove: sendMouse(*static_cast<QMouseEvent *>(event), Phase::Moved); break;
    case QEvent::MouseButtonRelease: sendMouse(*static_cast<QMouseEvent *>(event), Phase::Ended); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: sendTouches(*static_cast<QTouchEvent *>(event)); break;
    case QEvent::TouchCancel: input.cancelTouches(); break;
    case QEvent::Wheel: {
        const auto &wheel = *static_cast<QWheelEvent *>(event);
        // Qt counts turning the wheel away from the user as positive; here the sign is reversed.
        input.wheel(toStage(wheel.position()), -wheel.angleDelta());
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        input.key({key.key(), key.modifiers(), key.text(), event->type() == QEvent::KeyPress});
        break;
    }
    case QEvent::InputMethod:
        // Text still being composed is passed over; what has been committed arrives as a key with
        // text alone.
        if (const QString text = static_cast<QInputMethodEvent *>(event)->commitString(); !text.isEmpty())
            input.key({.text = text});
        break;
    case QEvent::WindowStateChange: followWindowState(); return QWidget::event(event);
    case QEvent::Close:
        if (m_engine.closeRequested.offer({})) {
            event->ignore(); // the window stays, and so the run goes on
            return true;
        }
        return QWidget::event(event);
    default: return QWidget::event(event);
    }
    // A touch whose beginning is not accepted gets no further updates from Qt.
    event->accept();
    return true;
}

QVariant Window::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const Node *typing = m_engine.stage.input().keyboardFocus();
    if (query == Qt::ImCursorRectangle && typing) {
        // This is the way of toStage in reverse, from the stage to widget units, so that the input
        // method can place itself by the focused node.
        const QRectF area = m_engine.stage.toPixels().mapRect(typing->contentBounds());
        return QRectF(area.topLeft() / devicePixelRatioF(), area.size() / devicePixelRatioF());
    }
    return QWidget::inputMethodQuery(query);
}

} // namespace vindolo
