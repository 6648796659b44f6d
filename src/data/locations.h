// The rough centres of the world's countries, for a map that has no better idea of where to start.
#pragma once

#include "engine/outside/outside.h"

namespace vindolo::locations {

/// By two-letter code; an unknown one gives {0, 0}.
GeoPoint get(const QString &country);

} // namespace vindolo::locations
