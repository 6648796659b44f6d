/*
 * Turns an average rating into five full, half or empty stars and sets their pictures in a row.
 */
#include "components/taker/stars.h"

namespace vindolo {

namespace {
constexpr double starScale = 0.55;
constexpr double starPitch = 42;
} // namespace

std::array<Star, 5> starsFor(double rating)
{
    std::array<Star, 5> stars{};
    for (Star &star : stars) {
        // Each star uses up one unit of the rating. For 3.6 the first three are full, the fourth
        // sees 0.6 and is half, and the fifth sees -0.4 and is empty.
        star = rating >= 0.75 ? Star::Full : rating >= 0.25 ? Star::Half : Star::Empty;
        rating -= 1;
    }
    return stars;
}

Picture pictureOf(Star star, const Ui &ui)
{
    return ui.asset(QString("star_%1").arg(int(star)));
}

Stars::Stars(Group &parent, const Ui &ui, std::optional<double> rating) : Group(parent)
{
    if (!rating)
        return;
    // childCount() grows with each star added, which puts them at 0, 42, 84 and so on.
    for (const Star star : starsFor(*rating))
        add<Image>({.x = childCount() * starPitch, .scale = starScale}, pictureOf(star, ui));
}

} // namespace vindolo
