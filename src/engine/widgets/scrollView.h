// A window onto content that is larger than it: dragged, flung with momentum, bouncing at its ends.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/widgets/fling.h"

namespace vindolo {

struct ScrollStyle {
    bool vertical = true;
    bool horizontal = false;
    QColor background = transparent;
    /// How a drag that is let go goes on. With a `reach` it glides to where that takes it and snaps back from beyond an
    /// end; without, its speed wanes by `friction` from frame to frame, and it bounces back from an end.
    FlingStyle fling{.sample = 100ms, .followsMoves = true};
    double friction = 0.972; ///< the share of its speed that a fling keeps from one frame to the next
    double maxVelocity = 6;  ///< units a millisecond
    bool bounces = true;
    double endPadding = 0; ///< room after the last item, when the size follows the content
};

/// An end of the content.
enum class Edge { Top, Bottom, Left, Right };

class ScrollView : public Container {
public:
    /// Covers `area` of the parent.
    ScrollView(Group &parent, const QRectF &area, const ScrollStyle &style = {});

    /// Holds the items. Its origin is the view's top-left corner while nothing is scrolled.
    Group &content() const { return m_content; }
    /// How far the content has moved: zero at the start, negative further on, positive while pulled past the start.
    QPointF offset() const { return m_offset; }
    /// The offset at the far end.
    QPointF endOffset() const;
    void setOffset(QPointF offset);
    /// Glides to an offset, also one beyond the ends.
    void scrollTo(QPointF offset, Millis time, Action onComplete = {});
    void scrollTo(Edge edge, Millis time, Action onComplete = {});
    /// Glides back inside the ends, as after the content has shrunk.
    void settle();
    void stop() { m_moving.release(); }

    /// Fixes the scrollable size, which otherwise follows the content.
    void setScrollWidth(std::optional<double> width) { m_scrollWidth = width; }
    void setScrollHeight(std::optional<double> height) { m_scrollHeight = height; }
    void setSize(double width, double height) override;

    /// A locked view ignores drags and the wheel.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }
    bool isDragging() const { return m_finger.has_value(); }
    bool scrolls(Axis axis) const;

    /// Takes over a touch that began on one of the items. Presses do this by themselves.
    void takeFocus(const Touch &touch);
    /// Replaces the plain wheel scrolling.
    void setWheelHandler(std::function<void(const Wheel &)> handler) { m_wheelHandler = std::move(handler); }

    Signal<> dragBegan;
    Signal<> dragEnded;        ///< before the fling or bounce, which a listener may replace with scrollTo
    Signal<> moved;            ///< whatever moved the content
    Signal<> stopped;          ///< at rest after a drag
    Signal<Edge> limitReached; ///< a drag was let go beyond an end, or a fling or the wheel ran into it

    bool takeDrag(const Touch &touch, Axis axis) override;
    void childPressed() override;

private:
    bool handleTouch(const Touch &touch);
    bool handleWheel(const Wheel &wheel);
    void drag(const Touch &touch);
    void beginDrag();
    void letGo(const Touch &touch);
    void fling(QPointF velocity);
    void glide(QPointF speed);
    void moveContent(QPointF offset);
    QPointF clamped(QPointF offset) const;
    std::optional<Edge> edgePassed(QPointF offset) const;

    ScrollStyle m_style;
    Fling m_fling;
    Rect &m_background;
    Group &m_content;
    QPointF m_offset;
    std::optional<double> m_scrollWidth;
    std::optional<double> m_scrollHeight;
    bool m_locked = false;
    std::optional<int> m_finger;
    std::optional<Axis> m_axis;
    QPointF m_lastFinger;
    std::function<void(const Wheel &)> m_wheelHandler;
    Handle m_glide;
    Handle m_coasting;
    Owner m_moving;
};

} // namespace vindolo
