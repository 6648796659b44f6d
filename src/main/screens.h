// The table of screens.
#pragma once

namespace vindolo {

struct Context;

void defineScreens(Context &context);

} // namespace vindolo
