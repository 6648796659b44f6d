/*
 * Turns a picture into a filtered one of the same size and leaves the original alone. Swirl,
 * Bulge, Crystallize and Wobble work backwards: for each pixel of the result a mapping names the
 * place to copy from. Pixelate and Blur shrink the picture and enlarge it again, while LinearWipe
 * fades its alpha. applyFilter() chooses between them and turns design units into pixels.
 */
#include "engine/display/filters.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vindolo {

namespace {
constexpr double pi = std::numbers::pi;

/// Takes each pixel from the place that `from` names; places are shares of the picture's size.
template <class Mapping>
QImage warped(const QImage &image, Mapping from)
{
    QImage result(image.size(), image.format());
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Half a pixel is added to look from the pixel's centre: with a width of 4, x = 1
            // gives 0.375, which times 4 is 1.5 and truncates back to 1.
            const QPointF at = from(QPointF((x + 0.5) / width, (y + 0.5) / height));
            // A mapping may point outside the picture; the nearest edge pixel is taken then.
            const uchar *source = image.constScanLine(std::clamp(int(at.y() * height), 0, height - 1));
            row[x] = reinterpret_cast<const QRgb *>(source)[std::clamp(int(at.x() * width), 0, width - 1)];
        }
    }
    return result;
}

/// Warps the disc in the middle; `change` gets the offset from the centre and its length as a share of the radius.
template <class Change>
QImage warpedDisc(const QImage &image, Change change)
{
    return warped(image, [&](QPointF at) {
        constexpr QPointF centre(0.5, 0.5);
        // Half the picture's size counts as radius 1, so the disc touches all four sides. The
        // exact centre is left alone, since Bulge can raise the radius to a negative power.
        const double radius = 2 * std::hypot(at.x() - centre.x(), at.y() - centre.y());
        return radius >= 1 || radius <= 0 ? at : centre + change(at - centre, radius);
    });
}

QImage coarsened(const QImage &image, double factor, Qt::TransformationMode enlarging)
{
    if (factor <= 1)
        return image;
    // Factor 4 takes 100 x 60 down to 25 x 15 and back. At least one pixel must remain each way,
    // or a large factor would leave nothing to enlarge.
    return image.scaled((image.size() / factor).expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, enlarging);
}

QImage wiped(const QImage &image, double share, double softness)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    softness = std::clamp(softness, 0.001, 1.0);
    // The edge starts one softness below the picture, so share 0 keeps everything, and ends at the
    // top, so share 1 keeps nothing. With share 0.5, softness 0.5 and height 100 the fade runs
    // from 25 to 75.
    const double edge = (1 - share) * (1 + softness) * image.height();
    QLinearGradient fade(0, edge - softness * image.height(), 0, edge);
    fade.setStops({{0, Qt::black}, {1, Qt::transparent}});
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(result.rect(), fade);
    return result;
}

// Gives a cell its point. The shift leaves ten bits, so scatter() stays below 1 and the point
// inside its cell. Equal cells must give equal points, or neighbouring pixels would not agree on a
// tile.
QPointF crystalSeed(int column, int row)
{
    const auto scatter = [](quint32 value) { return double((value * 2654435761U) >> 22) / 1024; };
    const quint32 cell = quint32(column) * 7919U + quint32(row) * 104729U + 17U;
    return {column + scatter(cell ^ (cell >> 5)), row + scatter(cell * 31U ^ (cell >> 3))};
}

QImage crystallized(const QImage &image, double tiles)
{
    tiles = std::max(tiles, 1.0);
    return warped(image, [tiles](QPointF at) {
        at *= tiles;
        QPointF nearest;
        // Distances are squared. The point in the pixel's own cell is less than 2 away by this
        // measure, so 9 is always beaten.
        double shortest = 9;
        for (int cell = 0; cell < 9; ++cell) {
            const QPointF seed = crystalSeed(int(at.x()) + cell % 3 - 1, int(at.y()) + cell / 3 - 1);
            if (const double distance = QPointF::dotProduct(seed - at, seed - at); distance < shortest) {
                shortest = distance;
                nearest = seed;
            }
        }
        return nearest / tiles;
    });
}
} // namespace

QImage applyFilter(const QImage &image, const Filter &filter, double pixelsPerUnit)
{
    // warped() handles rows as QRgb values, which takes 32 bits per pixel.
    if (image.isNull() || image.depth() != 32)
        return image;
    const double amount = filter.amount;
    switch (filter.kind) {
    case Filter::Kind::Pixelate:
        return amount <= 1 ? image : coarsened(image, amount * pixelsPerUnit, Qt::FastTransformation);
    case Filter::Kind::LinearWipe: return wiped(image, amount, filter.detail);
    case Filter::Kind::Crystallize: return crystallized(image, amount);
    case Filter::Kind::Swirl:
        return warpedDisc(image, [amount](QPointF offset, double radius) {
            // The turn fades to nothing at the rim, where the disc meets the untouched part.
            // Amount 1 is a full turn near the centre and a quarter turn at radius 0.5.
            const double turn = amount * 2 * pi * (1 - radius) * (1 - radius);
            return QPointF(offset.x() * std::cos(turn) - offset.y() * std::sin(turn),
                           offset.x() * std::sin(turn) + offset.y() * std::cos(turn));
        });
    case Filter::Kind::Bulge:
        return warpedDisc(image, [amount](QPointF offset, double radius) {
            // Amount 2 at radius 0.5 halves the offset, so the middle is copied from nearer the
            // centre and looks larger.
            return offset * std::pow(radius, std::max(amount, 0.05) - 1);
        });
    case Filter::Kind::Blur: {
        // Two smooth reductions of different size come close to a Gaussian at a fraction of its cost.
        const double spread = (filter.detail > 0 ? std::min(amount, filter.detail) : amount) * pixelsPerUnit;
        return coarsened(coarsened(image, spread, Qt::SmoothTransformation), spread * 0.6, Qt::SmoothTransformation);
    }
    case Filter::Kind::Wobble:
        return warped(image, [&, reach = amount * pixelsPerUnit / image.width()](QPointF at) {
            return at
                   + QPointF(std::sin(at.y() * 6 * pi + filter.detail), std::cos(at.x() * 6 * pi + filter.detail))
                         * reach;
        });
    }
    return image;
}

} // namespace vindolo
