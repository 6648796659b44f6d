// The services that a scene is given. Each is declared only, so a scene includes just those that it uses.
#pragma once

#include "library/ui.h"

namespace vindolo {

class DesktopTweaks;
class Fb;
class GoogleAnalytics;
class Gui;
class Intercom;
class Menu;
class QuizOpener;
class Storage;
class Stylesheets;
class UrlSchemes;
namespace ws {
class Client;
}

struct Context {
    Ui &ui;
    Storage &storage;
    ws::Client &ws;
    Stylesheets &stylesheets;
    Fb &fb;
    GoogleAnalytics &analytics;
    Intercom &intercom;
    DesktopTweaks &desktop;
    UrlSchemes &urlSchemes;
    QuizOpener &opener;
    Menu &menu;
    Gui &gui;
    /// For work that must outlive its screen, on purpose.
    Owner &run;
};

} // namespace vindolo
