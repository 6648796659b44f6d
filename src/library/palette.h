// The interface's own colours, and the measures of the frame that screens lay themselves out against.
#pragma once

#include "engine/display/color.h"

namespace vindolo {

namespace palette {
inline constexpr QColor green = rgb255(125, 193, 148);
inline constexpr QColor darkGrey = rgb255(54, 54, 54);
inline constexpr QColor backdrop = grey(0.8);
inline constexpr QColor link = rgb255(0, 130, 180);
inline constexpr QColor badge = rgb255(254, 68, 94);
inline constexpr QColor highlight = rgb255(87, 153, 255); ///< selections in the editor
} // namespace palette

inline constexpr double headerHeight = 162.5;
inline constexpr double buttonBarHeight = 110;

} // namespace vindolo
