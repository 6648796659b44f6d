// The picture filters behind the canvas effects.
#pragma once

#include <QImage>

namespace vindolo {

struct Filter {
    enum class Kind {
        Pixelate,    ///< `amount` is the block size; 1 changes nothing
        LinearWipe,  ///< `amount` is the share wiped away upwards, 0 to 1; `detail` the softness of its edge, 0 to 1
        Swirl,       ///< `amount` is the intensity; 0 changes nothing
        Crystallize, ///< `amount` is the number of tiles across
        Bulge,       ///< `amount` is the intensity; 1 changes nothing, less pinches
        Blur,        ///< `amount` is the blur size; `detail` the sigma, which limits the spread
        Wobble,      ///< `amount` is the amplitude; `detail` the phase in radians
    };

    Kind kind = Kind::Pixelate;
    double amount = 1;
    double detail = 0;
};

/// Sizes in the filter are design units, of `pixelsPerUnit` pixels each.
QImage applyFilter(const QImage &image, const Filter &filter, double pixelsPerUnit = 1);

} // namespace vindolo
