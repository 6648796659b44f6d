// Places rectangles side by side on a sheet.
#pragma once

#include <QList>
#include <QRect>

namespace artwork {

struct Packing {
    QSize size;
    QList<QRect> places; // in the order of the given sizes
};

// Fills rows from the tallest rectangle down, with `padding` around each one.
Packing pack(const QList<QSize> &sizes, int padding);

} // namespace artwork
