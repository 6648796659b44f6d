// A pupil's right and wrong answers as one bar, green from the left and red after it.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace vindolo {

/// Its origin is its centre.
class PercentBar : public Group {
public:
    PercentBar(Group &parent, double width, double height);

    /// Grows the two parts to their percentages.
    void start(int green, int red);

private:
    Rect &m_track;
};

} // namespace vindolo
