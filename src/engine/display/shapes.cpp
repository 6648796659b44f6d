/*
 * Draws filled and outlined figures with QPainter. The setters call willChange before they touch a
 * field, because painted bounds follow from those same fields. Painting asks brush and pen for the
 * current look, then draws in the node's own coordinates, except for plain rectangles, which are
 * filled directly in device pixels.
 */
#include "engine/display/shapes.h"

#include "engine/display/stage.h"

#include <QPainter>

namespace vindolo {

void Shape::setFill(const QColor &color)
{
    // With a gradient set, the same first colour must still go through, as it removes the
    // gradient.
    if (color == m_fill && !m_gradientEnd)
        return;
    willChange();
    m_fill = color;
    m_gradientEnd.reset();
}

void Shape::setGradient(const QColor &from, const QColor &to, Axis axis)
{
    willChange();
    m_fill = from;
    m_gradientEnd = to;
    m_gradientAxis = axis;
}

void Shape::setStroke(const QColor &color, double width)
{
    willChange();
    m_strokeColor = color;
    m_strokeWidth = width;
}

QRectF Shape::localPaintedBounds() const
{
    // A gradient counts as visible here whatever the alpha of its colours.
    if (m_fill.alpha() == 0 && !m_gradientEnd && m_strokeWidth <= 0)
        return {};
    // A 100 by 50 box with a stroke of 4 gives 108 by 58.
    return localBounds().adjusted(-m_strokeWidth, -m_strokeWidth, m_strokeWidth, m_strokeWidth);
}

QBrush Shape::brush(const QRectF &area) const
{
    // The gradient is stretched over the area passed in, so that area must be in the coordinates
    // the painter uses at that moment.
    if (!m_gradientEnd)
        return m_fill.alpha() > 0 ? QBrush(m_fill) : QBrush();
    QLinearGradient gradient(area.topLeft(), m_gradientAxis == Axis::Vertical ? area.bottomLeft() : area.topRight());
    gradient.setStops({{0, m_fill}, {1, *m_gradientEnd}});
    return gradient;
}

QPen Shape::pen() const
{
    // Qt draws a pen of width 0 as a one-pixel hairline, so no outline needs NoPen.
    return m_strokeWidth > 0 ? QPen(m_strokeColor, m_strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                             : QPen(Qt::NoPen);
}

Rect::Rect(Group &parent, double width, double height, const QColor &fill, double cornerRadius)
    : Shape(parent, fill), m_cornerRadius(cornerRadius)
{
    m_size = {width, height};
}

Rect::Rect(Group &parent, const QRectF &area, const QColor &fill, double cornerRadius)
    : Rect(parent, area.width(), area.height(), fill, cornerRadius)
{
    // An area at (10, 20) of 100 by 40 puts the node at (60, 40).
    setPosition(area.center());
}

void Rect::paint(const PaintContext &context) const
{
    constexpr double thinnestSnapped = 3; // pixels; rounding the edges of a hairline would make it flicker
    QPainter &painter = context.painter;
    const QTransform toDevice = painter.worldTransform();
    const QRectF box = localBounds();
    const QRectF onDevice = toDevice.mapRect(box);
    const bool isPlain = m_cornerRadius <= 0 && !toDevice.isRotating() && toDevice.m11() > 0 && toDevice.m22() > 0
                         && std::min(onDevice.width(), onDevice.height()) >= thinnestSnapped;
    if (isPlain) { // sharp edges, and much quicker than an anti-aliased path
        // The area is already in device pixels, so the node's transform must be off for the fill
        // and back on for the outline.
        painter.setWorldTransform({});
        painter.fillRect(snapped(onDevice), brush(onDevice));
        painter.setWorldTransform(toDevice);
        if (pen().style() == Qt::NoPen)
            return;
    }
    // After the direct fill only the outline is left to draw; a second fill would darken
    // translucent colours.
    painter.setBrush(isPlain ? QBrush() : brush(box));
    painter.setPen(pen());
    // A 100 by 20 box with a corner radius of 30 is drawn with 10.
    const double radius = std::min({m_cornerRadius, box.width() / 2, box.height() / 2});
    painter.drawRoundedRect(box, radius, radius);
}

Circle::Circle(Group &parent, double radius, const QColor &fill) : Shape(parent, fill)
{
    m_size = {2 * radius, 2 * radius};
}

void Circle::paint(const PaintContext &context) const
{
    context.painter.setBrush(brush(localBounds()));
    context.painter.setPen(pen());
    context.painter.drawEllipse(localBounds());
}

bool Circle::contains(QPointF local) const
{
    // The origin is the centre. With a width of 20 the limit is 100, so (6, 8) on the edge still
    // counts as inside.
    return QPointF::dotProduct(local, local) <= width() * width() / 4;
}

Polygon::Polygon(Group &parent, const QPolygonF &points, const QColor &fill) : Shape(parent, fill), m_points(points) {}

void Polygon::setPoints(const QPolygonF &points)
{
    willChange();
    m_points = points;
}

void Polygon::paint(const PaintContext &context) const
{
    context.painter.setBrush(brush(localBounds()));
    context.painter.setPen(pen());
    // Fills by the odd-even rule, Qt's default here, which matches the test in contains.
    context.painter.drawPolygon(m_points);
}

Line::Line(Group &parent, const QPolygonF &points, const QColor &color, double width)
    : Polygon(parent, points, transparent)
{
    // The fill is transparent, so this stroke is what makes the line visible.
    setStroke(color, width);
}

Line::Line(Group &parent, QPointF from, QPointF to, const QColor &color, double width)
    : Line(parent, QPolygonF({from, to}), color, width)
{}

void Line::paint(const PaintContext &context) const
{
    context.painter.setPen(pen());
    context.painter.drawPolyline(m_points);
}

} // namespace vindolo
