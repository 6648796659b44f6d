// One running engine: a stage with everything that an application needs around it. Several can run in one process.
#pragma once

#include "engine/device/settings.h"
#include "engine/display/stage.h"
#include "engine/media/audio.h"
#include "engine/media/photos.h"
#include "engine/native/alerts.h"
#include "engine/net/http.h"
#include "engine/net/networkStatus.h"
#include "engine/outside/remote.h"
#include "engine/outside/socialNetwork.h"
#include "engine/scenes/sceneManager.h"

namespace vindolo {

struct SystemEvent {
    enum class Kind { Start, Open, Suspend, Resume, Exit };

    Kind kind = Kind::Start;
    QString address; ///< of an Open
};

/// The user's wish to close the window.
struct CloseRequest {};

class Engine {
public:
    Engine(Clock &clock, Outside &outside, Device device, Settings settings, Files::Roots roots);
    ~Engine();

    Clock &clock;
    Outside &outside;
    const Device device;
    Settings settings;
    Files files;
    Http http{clock, files};
    NetworkStatus network{clock};
    Audio audio{clock, files, outside};
    Stage stage{clock, device, files};
    SceneManager scenes{stage.root()};
    Alerts alerts{stage};
    Photos photos{stage, outside};
    Geocoder geocoder{http, settings};
    AnalyticsTransport analytics{http, settings, device};
    PushDelivery push{clock, http, settings, device};
    SocialNetwork social{stage, files, http, outside, settings};

    Signal<const SystemEvent &> systemEvent;
    /// A listener that consumes it keeps the window open; it ends the run itself, with Outside::quit, when it may.
    Chain<CloseRequest> closeRequested;

    /// Gives memory that is no longer needed back to the system, without a repaint.
    void reclaimMemory();
};

} // namespace vindolo
