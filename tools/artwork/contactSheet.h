// One picture of all the artwork, each piece with its name, for judging the set as a whole.
#pragma once

#include "catalogue.h"

namespace artwork {

QImage contactSheet(const Catalogue &catalogue);

} // namespace artwork
