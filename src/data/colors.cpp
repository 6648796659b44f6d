/*
 * Translates between colour texts, whose channels run from 0 to 255, and QColor, built here from
 * channels of 0 to 1.
 */
#include "data/colors.h"

#include "engine/display/color.h"

#include <QStringList>

#include <cmath>

namespace vindolo {

namespace {
double number(const QString &field)
{
    const double value = field.toDouble();
    return std::isfinite(value) ? value : 0;
}

double component(const QString &field)
{
    // Cuts to three decimals instead of rounding: 128 gives 501.96, hence 0.501.
    return std::floor(1000 * number(field) / 255) / 1000;
}
} // namespace

QColor stringToRgb(const QString &text)
{
    const QStringList fields = text.section('(', 1).section(')', 0, 0).split(',');
    if (fields.size() < 3)
        return black;
    return rgb(component(fields[0]), component(fields[1]), component(fields[2]),
               fields.size() > 3 ? number(fields[3]) : 1);
}

QString rgbToString(const QColor &color)
{
    // 257 steps of a 16-bit channel make one of 255, and the fraction is dropped.
    const QRgba64 channels = color.rgba64();
    return QString("rgb(%1, %2, %3)").arg(channels.red() / 257).arg(channels.green() / 257).arg(channels.blue() / 257);
}

} // namespace vindolo
