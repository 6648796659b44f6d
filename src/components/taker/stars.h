// Five stars that show an average rating.
#pragma once

#include "library/ui.h"

#include <array>

namespace vindolo {

/// By the number of its picture.
enum class Star { Full = 1, Empty = 2, Half = 3 };

/// Rounds to the nearest half star.
std::array<Star, 5> starsFor(double rating);
Picture pictureOf(Star star, const Ui &ui);

/// Its origin is the first star's centre. Without a rating it is empty.
class Stars : public Group {
public:
    Stars(Group &parent, const Ui &ui, std::optional<double> rating);
};

} // namespace vindolo
