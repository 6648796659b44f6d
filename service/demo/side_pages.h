// The small pages that the application opens in a browser: legal notes, help, the forum and the share pages.
#pragma once

#include "service.h"

namespace vindolo::service::demo {

void mountSidePages(Service &service);

} // namespace vindolo::service::demo
