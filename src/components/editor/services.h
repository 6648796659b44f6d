// The services that the editor's panels share.
#pragma once

#include "library/ui.h"

namespace vindolo {

class Gui;
class Storage;
class Stylesheets;

struct EditorServices {
    Ui &ui;
    Storage &storage;
    Stylesheets &stylesheets;
    Gui &gui;
};

} // namespace vindolo
