/*
 * Turns a picture by a fixed step at every period, wrapping at 360 degrees.
 */
#include "engine/widgets/spinner.h"

#include <cmath>

namespace vindolo {

Spinner::Spinner(Group &parent, const Picture &picture, double size, double stepDegrees, Millis period)
    : Image(parent, picture, size, size), m_stepDegrees(stepDegrees), m_period(period)
{}

void Spinner::start()
{
    // A repeated start leaves the running timer undisturbed.
    if (!m_turning.isActive())
        m_turning = clock().every(m_period, *this, [this] { setRotation(std::fmod(rotation() + m_stepDegrees, 360)); });
}

} // namespace vindolo
