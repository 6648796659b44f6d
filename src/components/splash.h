// The splash that plays while a stored sign-in is tested.
#pragma once

#include "library/ui.h"

namespace vindolo::splash {

/// Calls back once, when it is over.
void play(Ui &ui, Owner &owner, Action done);

} // namespace vindolo::splash
