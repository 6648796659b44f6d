// The camera and the photo library as sources of photos. A missing source and a file that is no picture are reported
// to the user here; a cancelled choice is silent.
#pragma once

#include "library/ui.h"

namespace vindolo::photoSources {

/// Called at most once, and later.
using OnPicture = std::function<void(const Picture &)>;

void camera(Ui &ui, Owner &owner, OnPicture onPicture);
void library(Ui &ui, Owner &owner, OnPicture onPicture);

} // namespace vindolo::photoSources
