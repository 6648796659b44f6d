// Place search, by name and by position, over a short list of cities.
#pragma once

#include "service.h"

namespace vindolo::service::demo {

void mountPlaceSearch(Service &service);

} // namespace vindolo::service::demo
