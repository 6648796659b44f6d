// The two libraries that are loaded on first use, because merely linking what they need would slow every start.
#pragma once

#include "engine/outside/outside.h"

namespace vindolo {

/// libvindolo-web: the browser engine.
class WebPlugin {
public:
    virtual ~WebPlugin() = default;
    virtual std::unique_ptr<WebPage> openPage(WebPage::Events events) = 0;
    virtual void deleteCookies() = 0;
};

/// libvindolo-devices: video, camera, speech and position.
class DevicesPlugin {
public:
    virtual ~DevicesPlugin() = default;
    virtual bool hasCamera() = 0;
    virtual std::unique_ptr<Film> openCamera(Film::Events events) = 0;
    virtual std::unique_ptr<Film> openVideo(const QString &file, Film::Events events) = 0;
    virtual std::unique_ptr<Speech> openSpeech() = 0;
    virtual std::unique_ptr<Locator> openLocator() = 0;
};

/// Each library exports a function of this name that returns a new plugin.
inline constexpr auto pluginEntry = "vindoloPlugin";

} // namespace vindolo
