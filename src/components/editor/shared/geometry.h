// The editor's geometry, apart from all drawing. Angles are degrees, clockwise; centres count from the canvas's centre.
#pragma once

#include <QList>
#include <QRectF>

namespace vindolo::geometry {

QPointF turned(QPointF offset, double degrees);
/// The turn about a centre that brings one point in line with another, from -180 to 180; 0 when either is the centre.
double turnBetween(QPointF centre, QPointF from, QPointF to);
/// From 0 up to 360.
double normalised(double degrees);

/// The corner of a box that is top-left while it is unturned, measured from the canvas's top-left corner.
QPointF topLeftPos(QPointF centre, QSizeF size, double rotation, QSizeF canvas);
/// The reverse.
QPointF centreFrom(QPointF topLeft, QSizeF size, double rotation, QSizeF canvas);

enum class Fit { Stretch, Fill, Letterbox };
QSizeF fitted(QSizeF size, QSizeF canvas, Fit fit);

struct Pose {
    QPointF position;
    double scale = 1;
    double rotation = 0;
};
/// Where an object goes when the fingers on it move, so that it stays under them. Both lists are equally long.
Pose pinched(Pose pose, const QList<QPointF> &before, const QList<QPointF> &after);
/// The scale that brings a handle, which lies at `reach` on the unscaled object, as far out as the pointer.
double scaleFor(QPointF reach, QPointF pointer);

/// One step smaller, for a text that has outgrown its canvas.
double shrunkFontSize(double size);
/// A text frame's width after its left (-1) or right (+1) handle was dragged sideways.
double draggedWidth(double width, int side, double travel, double rotation);
/// A text that is let go nearly level becomes level.
double snappedRotation(double degrees);

} // namespace vindolo::geometry
