/*
 * Draws a grey track and grows two coloured parts over it, red from the point where green will
 * end. Positions count from the bar's centre, so the left edge is minus half the width. Only one
 * of the two percentages is written, and it appears when green has finished growing.
 */
#include "components/mychannel/percentBar.h"

#include "engine/display/text.h"

namespace vindolo {

namespace {
constexpr auto timePerPercent = 8ms;
constexpr auto redDelay = 600ms;
constexpr int widestGreenWithoutNumber = 15;
constexpr double numberInset = 5;
} // namespace

PercentBar::PercentBar(Group &parent, double width, double height)
    : Group(parent), m_track(add<Rect>({}, width, height, grey(0.6)))
{}

void PercentBar::start(int green, int red)
{
    const double unit = m_track.width() / 100;
    const double height = m_track.height();
    const double left = -m_track.width() / 2;
    const double border = left + green * unit;
    auto &greenPart = add<Rect>({.x = left, .anchor = Anchor::left}, 0, height, rgb(0.2, 0.8, 0.2));
    auto &redPart = add<Rect>({.x = border, .anchor = Anchor::left}, 0, height, rgb(0.9, 0.2, 0.2));

    // Above 15, green is wide enough to hold its own number, right-aligned inside the border;
    // otherwise red's number stands just right of it. In a bar 400 wide, green 40 puts the border
    // at -200 + 160 = -40 and its number at -45.
    const bool numbersGreen = green > widestGreenWithoutNumber;
    auto &number = add<Text>({.x = border + (numbersGreen ? -numberInset : numberInset),
                              .y = 2 - height / 15,
                              .anchor = numbersGreen ? Anchor::right : Anchor::left,
                              .visible = false},
                             QString::number(numbersGreen ? green : red), TextStyle{.size = height - 10});

    greenPart.animate({.width = green * unit, .time = green * timePerPercent, .easing = Easing::InSine},
                      [&number] { number.setVisible(true); });
    redPart.animate({.width = red * unit, .time = red * timePerPercent, .delay = redDelay, .easing = Easing::OutSine});
}

} // namespace vindolo
