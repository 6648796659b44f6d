// A variant of the map that shows where other quizzes belong, and no marker of its own. No screen opens it at present.
#pragma once

#include "scenes/map.h"

namespace vindolo {

class MapSearchScene : public MapScene {
public:
    MapSearchScene(Group &parent, Context &context) : MapScene(parent, context, {.delay = 2000ms, .tries = 10}) {}

private:
    void showFirstView(std::optional<GeoPoint> fix) override;
    void choose(GeoPoint point) override;
};

} // namespace vindolo
