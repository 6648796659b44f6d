/*
 * Packs rectangles in rows: it sorts them by falling height, fixes a row length from their total
 * area, then fills one row after another. The results go back under the original indexes, so
 * callers can match them to their input.
 */
#include "packing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace artwork {
namespace {

// The row length that makes the sheet about square and still holds the widest rectangle.
int rowLength(const QList<QSize> &sizes, int padding)
{
    int area = 0;
    int widest = 0;
    for (const QSize &size : sizes) {
        area += (size.width() + padding) * (size.height() + padding);
        widest = std::max(widest, size.width());
    }
    // Four sizes of 10 by 10 with padding 2 have an area of 4 * 144 = 576, so the length is 24 + 2
    // = 26 and each row holds two.
    return std::max(widest + padding, static_cast<int>(std::sqrt(area))) + padding;
}

} // namespace

Packing pack(const QList<QSize> &sizes, int padding)
{
    QList<qsizetype> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // The first rectangle of a row is its tallest and sets the row's height. The stable sort keeps
    // equal heights in the given order.
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [&](qsizetype a, qsizetype b) { return sizes[a].height() > sizes[b].height(); });

    const int limit = rowLength(sizes, padding);
    Packing packing{.size = {padding, padding}, .places = QList<QRect>(sizes.size())};
    QPoint next(padding, padding);
    for (const qsizetype index : tallestFirst) {
        const QSize size = sizes[index];
        // The sheet's height so far already includes the padding under the last row, so it is
        // where the new row starts. A rectangle always fits into an empty row, because the limit
        // allows for the widest one with padding on both sides.
        if (next.x() + size.width() + padding > limit)
            next = {padding, packing.size.height()};
        packing.places[index] = {next, size};
        next.rx() += size.width() + padding;
        packing.size = packing.size.expandedTo({next.x(), next.y() + size.height() + padding});
    }
    return packing;
}

} // namespace artwork
