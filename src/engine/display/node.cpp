/*
 * Keeps a node's place in the tree and its look, maps between its coordinates and those of its
 * parent and the stage, and finds what a touch hits. The setters for place and look go through
 * `assign`, which tells the stage of a change while the old values still stand. Transforms and hit
 * tests both build on `transform`, so what is touched agrees with what is drawn. Removal detaches
 * the node, hands it to the stage and then ends what it owns.
 */
#include "engine/display/node.h"

#include "engine/display/stage.h"

#include <QPainter>

#include <cmath>

namespace vindolo {

Node::Node(Group &parent) : m_stage(parent.stage()), m_parent(&parent)
{
    parent.m_children.emplace_back(this);
    m_stage.noteChange(*this, false);
}

Clock &Node::clock() const
{
    return m_stage.clock();
}

Input &Node::input() const
{
    return m_stage.input();
}

const Device &Node::device() const
{
    return m_stage.device();
}

bool Node::isInside(const Node &other) const
{
    return this == &other || (m_parent && m_parent->isInside(other));
}

void Node::remove()
{
    if (m_removed || !m_parent)
        return;
    // The stage takes what detach returns before retire() uses the members, since dropping it here
    // could destroy the node in the middle of its own method.
    m_stage.bury(m_parent->detach(*this));
    retire();
}

void Node::retire()
{
    // Set first, so that a callback run by the release gets an empty handle from animate() or
    // after() and starts nothing new.
    m_removed = true;
    release();
    stopAnimations();
}

void Node::toFront()
{
    if (m_parent)
        m_parent->insert(*this);
}

void Node::toBack()
{
    if (m_parent)
        m_parent->insert(0, *this);
}

bool Node::isShown() const
{
    return m_visible && m_alpha > 0 && !m_removed && (!m_parent || m_parent->isShown());
}

void Node::willChange()
{
    m_stage.noteChange(*this, true);
}

// An equal value causes no repaint. Qt compares points and sizes approximately, so a minute
// difference counts as equal.
template <class T>
void Node::assign(T &member, const T &value)
{
    if (member == value)
        return;
    willChange();
    member = value;
}

void Node::setPosition(QPointF position)
{
    if (std::isfinite(position.x()) && std::isfinite(position.y()))
        assign(m_position, position);
}

void Node::setScale(double xScale, double yScale)
{
    if (!std::isfinite(xScale) || !std::isfinite(yScale))
        return;
    assign(m_xScale, xScale);
    assign(m_yScale, yScale);
}

void Node::setRotation(double degrees)
{
    if (std::isfinite(degrees))
        assign(m_rotation, degrees);
}

void Node::setAlpha(double alpha)
{
    assign(m_alpha, std::clamp(alpha, 0.0, 1.0));
}

void Node::setAnchor(QPointF anchor)
{
    assign(m_anchor, anchor);
}

void Node::setVisible(bool visible)
{
    assign(m_visible, visible);
}

void Node::setSize(double width, double height)
{
    if (std::isfinite(width) && std::isfinite(height))
        assign(m_size, QSizeF(std::max(width, 0.0), std::max(height, 0.0)));
}

// Builds on what the constructor set: alpha 0.5 placed with 0.5 gives 0.25, and `visible` can hide
// a node but not show a hidden one.
void Node::place(const Placement &placement)
{
    constexpr Placement unset;
    moveBy(placement.x, placement.y);
    setScale(m_xScale * placement.scale, m_yScale * placement.scale);
    setRotation(m_rotation + placement.rotation);
    setAlpha(m_alpha * placement.alpha);
    setVisible(m_visible && placement.visible);
    if (placement.anchor != unset.anchor)
        setAnchor(placement.anchor);
}

QRectF Node::localBounds() const
{
    const QSizeF size = frameSize();
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

// QTransform applies the last call first: anchor shift, scale, rotation, then position. With
// anchor topLeft and size 100 by 40 the shift is (50, 20), which brings the corner (-50, -20) to
// the origin that the rest turns about.
QTransform Node::transform() const
{
    QTransform result = QTransform::fromTranslate(x(), y());
    result.rotate(m_rotation).scale(m_xScale, m_yScale);
    if (m_anchor != Anchor::center) {
        const QSizeF size = frameSize();
        result.translate((0.5 - m_anchor.x()) * size.width(), (0.5 - m_anchor.y()) * size.height());
    }
    return result;
}

QTransform Node::stageTransform() const
{
    return m_parent ? transform() * m_parent->stageTransform() : transform();
}

QRectF Node::paintedBounds() const
{
    if (!m_paintedBounds)
        m_paintedBounds = m_visible && m_alpha > 0 ? transform().mapRect(localPaintedBounds()) : QRectF();
    return *m_paintedBounds;
}

void Node::render(const PaintContext &context, const QTransform &toDevice, double opacity) const
{
    context.painter.setWorldTransform(toDevice);
    context.painter.setOpacity(opacity);
    paint(context);
}

bool Node::collectHits(QPointF point, bool parentIsOpaque, std::vector<Ref<Node>> &hits)
{
    if (!m_visible && !m_hitTestable)
        return false;
    bool invertible = false;
    const QPointF local = transform().inverted(&invertible).map(point);
    if (!invertible)
        return false;

    // A fully transparent group makes its children untouchable too, except those that are
    // hit-testable themselves.
    const bool isOpaque = m_hitTestable || (parentIsOpaque && m_alpha > 0);
    // Children append themselves first, so the list runs from the innermost node outwards. A hit
    // child makes its parent hit as well.
    bool hit = collectChildHits(local, isOpaque, hits) || (isOpaque && contains(local));
    // In local units, so it scales with the node: a 20 by 20 node with an area of 44 by 44 is hit
    // at (20, 0).
    if (!hit && isOpaque && !m_hitArea.isEmpty()) {
        QRectF area({}, m_hitArea);
        area.moveCenter(localBounds().center());
        hit = area.contains(local);
    }
    if (hit)
        hits.emplace_back(this);
    return hit;
}

Handle Node::after(Millis delay, Action action)
{
    return m_removed ? Handle() : clock().after(delay, *this, std::move(action));
}

} // namespace vindolo
