// The sizes and the small pieces that the parts of a wall card share. A card's origin is the middle of its top edge.
#pragma once

#include "components/friends/colors.h"
#include "engine/widgets/button.h"
#include "library/ui.h"

namespace vindolo {

struct WallLook {
    static constexpr double cardWidth = 730;
    /// Of the results and the thread, which leave room for a button beside them.
    static constexpr double boxWidth = 530;
    static constexpr QColor boxColor = grey(0.95);
    static constexpr QColor ink = grey(0.4);
    static constexpr QColor greyButton = grey(0.2, 0.8);

    QSizeF button;
    double margin; ///< inside the card's edges
    double pictureScale;
    double headerFontScale;
    double radius;
    double fontReduction;
    double threadLimit; ///< the most that a collapsed thread shows

    static const WallLook &of(const Device &device);

    double left() const { return margin - cardWidth / 2; }
    double right() const { return -left(); }
    double barHeight() const { return 45 * pictureScale; }
    double font(double size) const { return size - fontReduction; }

    Button &addButton(Group &parent, const Placement &placement, Ui &ui, const QString &caption,
                      const QColor &fill) const;
    /// The dark bar along the top of a box whose origin is its top-left corner.
    Text &addTitleBar(Group &box, const QString &title) const;
};

/// The group's own texts, joined by blanks, for voice-over.
QString textsOf(const Group &group);

} // namespace vindolo
