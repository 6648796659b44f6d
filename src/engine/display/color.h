// Short ways to write colours.
#pragma once

#include <QColor>

#include <algorithm>

namespace vindolo {

/// Components from 0 to 1.
constexpr QColor rgb(double red, double green, double blue, double alpha = 1)
{
    // The value is never negative here, so adding a half rounds it; std::lround would not be constexpr.
    const auto channel = [](double value) {
        return ushort(std::clamp(value, 0.0, 1.0) * 65535 + 0.5); // NOLINT(bugprone-incorrect-roundings)
    };
    return QColor(QColor::Rgb, channel(alpha), channel(red), channel(green), channel(blue));
}

/// Components from 0 to 255, alpha from 0 to 1.
constexpr QColor rgb255(double red, double green, double blue, double alpha = 1)
{
    return rgb(red / 255, green / 255, blue / 255, alpha);
}

constexpr QColor grey(double level, double alpha = 1)
{
    return rgb(level, level, level, alpha);
}

inline QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

inline constexpr QColor white = grey(1);
inline constexpr QColor black = grey(0);
inline constexpr QColor transparent = grey(0, 0);

} // namespace vindolo
