// Where the boxes of the four answer layouts lie. The editor, the player, the review and the statistics share it.
#pragma once

#include "data/quiz.h"
#include "engine/device/device.h"

namespace vindolo {

/// Stored canvases are shown this much larger.
inline constexpr double canvasScale = 1.25;

struct AnswerGeometry {
    struct Place {
        double x = 0; ///< the box's centre, from the middle of the answer area
        double y = 0;
        double drift = 0; ///< the share of a tall screen's vertical margin by which it moves down
    };

    QSizeF storedSize; ///< of every box's canvas
    int boxCount;
    std::array<Place, 4> places;

    constexpr QSizeF boxSize() const { return storedSize * canvasScale; }
};

constexpr AnswerGeometry geometryOf(AnswerLayout layout)
{
    constexpr double grid = 1.0 / 15;
    constexpr std::array<AnswerGeometry, 4> table{{
        {{612, 174}, 2, {{{0, -125, 0}, {0, 110, 0.2}}}},
        {{612, 112}, 3, {{{0, -165, 0}, {0, -8, 0.1}, {0, 150, 0.2}}}},
        {{299, 360}, 2, {{{-195, -8, grid}, {195, -8, grid}}}},
        {{299, 174}, 4, {{{-195, -123, grid}, {195, -123, grid}, {-195, 107, grid}, {195, 107, grid}}}},
    }};
    return table.at(std::size_t(layout));
}

/// The boxes in order: x is the content area's, and y counts from the middle of the answer area.
inline std::vector<QRectF> answerBoxes(AnswerLayout layout, const Device &device)
{
    const AnswerGeometry geometry = geometryOf(layout);
    std::vector<QRectF> boxes(std::size_t(geometry.boxCount), QRectF({}, geometry.boxSize()));
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const AnswerGeometry::Place &place = geometry.places.at(index);
        boxes[index].moveCenter({device.centerX() + place.x, place.y + place.drift * device.offsetY()});
    }
    return boxes;
}

} // namespace vindolo
