// Puts a scripted server between an application and the local service, so that real replies can be held back or bent.
#pragma once

#include "support/app.h"
#include "support/scriptedServer.h"

namespace vindolo::test {

class Relay {
public:
    /// Gets the real reply, and makes of it what the application sees.
    using Bend = std::function<Scripted(Scripted real)>;

    Relay(Rig &rig, LocalService &service);

    /// Sends those of the running application's requests through `bend` for which `picks` answers true.
    Handle divert(App &app, std::function<bool(const HttpRequest &)> picks, Bend bend);

    ScriptedServer server;

private:
    Scripted forward(const Received &request);

    LocalService &m_service;
    Bend m_bend;
    Owner m_owner;
};

/// Closes alerts as they come, until the screen takes touches; false when it never does.
[[nodiscard]] bool recovers(App &app);

} // namespace vindolo::test
