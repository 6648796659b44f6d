// The web site's quiz pages: the library, a quiz, a battle and the result of a run.
#pragma once

#include "service.h"

namespace vindolo::service::demo {

void mountWebSite(Service &service);

} // namespace vindolo::service::demo
