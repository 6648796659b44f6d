// How people and their figures are put into words on the friend screens.
#pragma once

#include "data/statistics.h"
#include "data/user.h"
#include "engine/device/device.h"

namespace vindolo {

/// A text of more than `limit` bytes is cut so that, with "..", it has that many.
QString shortened(const QString &text, qsizetype limit);
/// The display name, else the user name, else the fallback; short enough for a row.
QString shownName(const Friend &person, const QString &fallback);
/// A font size of the friend screens, which is smaller on tablets.
double friendFontSize(const Device &device, double size);

struct Figure {
    QString key; ///< of its label
    QString value;
};
/// The rows of a statistics card; "-" stands for what the record lacks.
std::vector<Figure> figuresOf(const UserStatistics &statistics, const QString &minutes);

} // namespace vindolo
