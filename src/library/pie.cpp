/*
 * Draws the sweep by timer: start sets up a repeating call of step, and each step widens the wedge
 * by 3 degrees and rebuilds its polygon. The step that reaches the target writes the final
 * percentage, stops the timer and calls back. Starting again or calling clean ends a running sweep
 * without its callback.
 */
#include "library/pie.h"

#include <QLineF>

namespace vindolo {

namespace {
constexpr double rimWidth = 5;
constexpr double centerPerRadius = 2.25;
constexpr double radiusPerFontSize = 2.4;
constexpr int fullCircle = 360;
constexpr int degreesPerStep = 3;
constexpr auto stepTime = 10ms;
constexpr double countPerStep = 5.0 / 9; // the number trails the wedge, and jumps to its value at the end

QString percentText(double percent)
{
    return QString::number(std::lround(percent)) + '%';
}

// The centre comes first, then one rim point per degree with both ends included, so a sweep of 90
// has 92 points. Qt measures polar angles counterclockwise from three o'clock, hence 90 - degree
// to run clockwise from the top.
QPolygonF wedgeOf(int sweep, double radius)
{
    QPolygonF points{QPointF()};
    for (int degree = 0; degree <= std::min(sweep, fullCircle); ++degree)
        points += QLineF::fromPolar(radius, 90 - degree).p2();
    return points;
}
} // namespace

Pie::Pie(Group &parent, const Ui &ui, const PieStyle &style) : Group(parent), m_rim(style.radius + rimWidth)
{
    add<Circle>({}, m_rim, style.background);
    m_wedge = &add<Polygon>({}, QPolygonF(), style.wedge);
    const Picture center = ui.asset("pieOverlayCenter");
    const double side = style.radius * centerPerRadius;
    add<Image>({}, center, side, side).setTint(style.center);
    if (style.tinted)
        add<Image>({.alpha = 0.1}, center, side, side).setTint(style.wedge);
    m_text = &add<Text>({.x = 1}, percentText(0),
                        TextStyle{.font = Font::Bold,
                                  .size = style.radius / radiusPerFontSize,
                                  .color = style.text.value_or(style.wedge)});
}

void Pie::start(double angle, Action done)
{
    clean();
    // Written as a negation so that an angle that is not a number also leaves here.
    if (!(angle > 0)) {
        if (done)
            done();
        return;
    }
    m_sweep = 0;
    const auto next = [this, target = std::min<double>(angle, fullCircle), done = std::move(done)] {
        step(target, done);
    };
    // The timer must exist before the first step runs, because a target of 3 degrees or less is
    // reached in that step, which then cancels it.
    m_stepping = clock().every(stepTime, *this, next);
    next();
}

void Pie::step(double target, const Action &done)
{
    m_sweep += degreesPerStep;
    m_wedge->setPoints(wedgeOf(m_sweep, m_rim));
    if (m_sweep < target) {
        m_text->setText(percentText(sweep() / degreesPerStep * countPerStep));
        return;
    }
    // The number comes from the exact target, whereas the wedge stops on a multiple of 3: a target
    // of 100 ends with a sweep of 102 and the text "28%".
    m_text->setText(percentText(target / fullCircle * 100));
    const Action finished = done; // the timer that holds it is about to go
    clean();
    if (finished)
        finished();
}

} // namespace vindolo
