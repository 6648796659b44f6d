// The accents of the friend screens and the wall cards.
#pragma once

#include "engine/display/color.h"

namespace vindolo::accent {

inline constexpr QColor green = rgb255(78, 195, 148);
inline constexpr QColor blue = rgb255(26, 140, 203);
inline constexpr QColor orange = rgb255(243, 125, 11);
inline constexpr QColor red = rgb255(254, 54, 54);
inline constexpr QColor dark = grey(0.2);

} // namespace vindolo::accent
