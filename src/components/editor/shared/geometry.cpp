/*
 * Computes placement, pinching and text sizing as pure functions with no shared state. Positions
 * refer to centres, so the conversions to and from corners shift by half the box, turned with it,
 * and half the canvas. Points too close to a centre are treated as giving no turn and no change of
 * scale.
 */
#include "components/editor/shared/geometry.h"

#include <QLineF>
#include <QTransform>

#include <cmath>
#include <numeric>

namespace vindolo::geometry {

namespace {
constexpr double shortestArm = 2; // nearer to the centre than this, a point has no direction and gives no scale
constexpr double narrowestText = 130;
constexpr double widestText = 2000;
constexpr double snapAngle = 5;
constexpr double largeFont = 120;

double lengthOf(QPointF offset)
{
    return std::hypot(offset.x(), offset.y());
}

QPointF halfOf(QSizeF size)
{
    return {size.width() / 2, size.height() / 2};
}

QPointF meanOf(const QList<QPointF> &points)
{
    // The list must not be empty, since its size is the divisor.
    return std::accumulate(points.begin(), points.end(), QPointF()) / double(points.size());
}
} // namespace

QPointF turned(QPointF offset, double degrees)
{
    return QTransform().rotate(degrees).map(offset);
}

double turnBetween(QPointF centre, QPointF from, QPointF to)
{
    if (std::min(lengthOf(from - centre), lengthOf(to - centre)) < shortestArm)
        return 0;
    // QLineF counts angles counter-clockwise, so the old angle minus the new one is the clockwise
    // turn. From 10 to 350 the difference is -340, which remainder folds to 20.
    return std::remainder(QLineF(centre, from).angle() - QLineF(centre, to).angle(), 360);
}

double normalised(double degrees)
{
    return degrees - 360 * std::floor(degrees / 360);
}

QPointF topLeftPos(QPointF centre, QSizeF size, double rotation, QSizeF canvas)
{
    // An unturned 100 by 50 box at the centre of an 800 by 600 canvas gives (350, 275).
    return centre - turned(halfOf(size), rotation) + halfOf(canvas);
}

QPointF centreFrom(QPointF topLeft, QSizeF size, double rotation, QSizeF canvas)
{
    return topLeft + turned(halfOf(size), rotation) - halfOf(canvas);
}

QSizeF fitted(QSizeF size, QSizeF canvas, Fit fit)
{
    // In the order of Fit. On a 400 by 400 canvas, a 200 by 100 size becomes 800 by 400 with Fill
    // and 400 by 200 with Letterbox.
    constexpr std::array modes{Qt::IgnoreAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::KeepAspectRatio};
    return size.scaled(canvas, modes.at(std::size_t(fit)));
}

Pose pinched(Pose pose, const QList<QPointF> &before, const QList<QPointF> &after)
{
    const QPointF from = meanOf(before);
    const QPointF to = meanOf(after);
    double turn = 0;
    double factor = 0;
    // Turn and factor are averages over the fingers' arms from their common middle. Two fingers
    // going from 50 to 100 away from it give a factor of 2. A single finger has no arm, so it
    // gives turn 0 and factor 1, a plain move.
    for (qsizetype finger = 0; finger < before.size(); ++finger) {
        const QPointF oldArm = before[finger] - from;
        const QPointF newArm = after[finger] - to;
        const bool isMeasurable = std::min(lengthOf(oldArm), lengthOf(newArm)) >= shortestArm;
        turn += turnBetween({}, oldArm, newArm) / double(before.size());
        factor += (isMeasurable ? lengthOf(newArm) / lengthOf(oldArm) : 1) / double(before.size());
    }
    return {to + turned((pose.position - from) * factor, turn), pose.scale * factor, pose.rotation + turn};
}

double scaleFor(QPointF reach, QPointF pointer)
{
    // Both lengths are at least 2, which rules out a division by zero and a scale of 0.
    return std::max(lengthOf(pointer), shortestArm) / std::max(lengthOf(reach), shortestArm);
}

double shrunkFontSize(double size)
{
    // A size of 132 becomes 120 and stops there, while 165 becomes 150 and then, still above 120,
    // 140.
    size -= size / 11;
    return size > largeFont ? size - size / 15 : size;
}

double draggedWidth(double width, int side, double travel, double rotation)
{
    const bool isUpsideDown = normalised(rotation) > 90 && normalised(rotation) < 270;
    // The width changes by twice the travel because the text keeps its centre: 200 dragged
    // outwards by 30 gives 260. Upside down, the sideways travel counts the other way.
    return std::clamp(width + 2 * side * (isUpsideDown ? -travel : travel), narrowestText, widestText);
}

double snappedRotation(double degrees)
{
    degrees = normalised(degrees);
    // 3 becomes 0 and 357 becomes 360, so the result can be 360 although normalised stays below
    // it. Exactly 5 is left alone.
    return degrees < snapAngle ? 0 : degrees > 360 - snapAngle ? 360 : degrees;
}

} // namespace vindolo::geometry
