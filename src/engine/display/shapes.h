// Rectangles, circles, polygons and lines. They start white and without an outline; a transparent fill is touchable.
#pragma once

#include "engine/display/node.h"

#include <QPolygonF>

namespace vindolo {

class Shape : public Node {
public:
    QColor fill() const { return m_fill; }
    void setFill(const QColor &color);
    /// A fill that runs from the first colour at the top (or left) to the second.
    void setGradient(const QColor &from, const QColor &to, Axis axis = Axis::Vertical);
    /// An outline centred on the edge; width 0 for none.
    void setStroke(const QColor &color, double width);

protected:
    Shape(Group &parent, const QColor &fill) : Node(parent), m_fill(fill) {}

    QRectF localPaintedBounds() const override;
    QBrush brush(const QRectF &area) const;
    QPen pen() const;

private:
    QColor m_fill;
    std::optional<QColor> m_gradientEnd;
    Axis m_gradientAxis = Axis::Vertical;
    QColor m_strokeColor;
    double m_strokeWidth = 0;
};

class Rect : public Shape {
public:
    Rect(Group &parent, double width, double height, const QColor &fill = white, double cornerRadius = 0);
    /// Covers an area of the parent.
    Rect(Group &parent, const QRectF &area, const QColor &fill = white, double cornerRadius = 0);

protected:
    void paint(const PaintContext &context) const override;

private:
    double m_cornerRadius;
};

class Circle : public Shape {
public:
    Circle(Group &parent, double radius, const QColor &fill = white);

protected:
    void paint(const PaintContext &context) const override;
    bool contains(QPointF local) const override;
};

/// Its points are in its own coordinates, so its origin lies at (x, y) and it has no anchor.
class Polygon : public Shape {
public:
    Polygon(Group &parent, const QPolygonF &points, const QColor &fill = white);

    void setPoints(const QPolygonF &points);
    QRectF localBounds() const override { return m_points.boundingRect(); }

protected:
    void paint(const PaintContext &context) const override;
    bool contains(QPointF local) const override { return m_points.containsPoint(local, Qt::OddEvenFill); }

    QPolygonF m_points;
};

/// An open line through two or more points, placed like a polygon.
class Line : public Polygon {
public:
    Line(Group &parent, const QPolygonF &points, const QColor &color, double width);
    Line(Group &parent, QPointF from, QPointF to, const QColor &color, double width);

protected:
    void paint(const PaintContext &context) const override;
    bool contains(QPointF) const override { return false; }
};

} // namespace vindolo
