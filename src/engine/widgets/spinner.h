// A picture that turns in steps while something is awaited.
#pragma once

#include "engine/display/image.h"

namespace vindolo {

class Spinner : public Image {
public:
    Spinner(Group &parent, const Picture &picture, double size, double stepDegrees = 30, Millis period = 60ms);

    void start();
    void stop() { m_turning.cancel(); }

private:
    double m_stepDegrees;
    Millis m_period;
    Handle m_turning;
};

} // namespace vindolo
