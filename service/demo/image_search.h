// Image search over the sample pictures.
#pragma once

#include "service.h"

namespace vindolo::service::demo {

void mountImageSearch(Service &service);

} // namespace vindolo::service::demo
