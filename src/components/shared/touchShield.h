// Keeps every touch away during a long operation, also while no indicator is up. The touch blocker will not do for
// that, since any transition that ends meanwhile releases it.
#pragma once

#include "library/ui.h"

namespace vindolo {

/// Lasts until the handle is cancelled or the owner released.
Handle shieldTouches(Ui &ui, Owner &owner);

} // namespace vindolo
