// Whether the web site's host can be reached.
#pragma once

#include "engine/engine.h"

namespace vindolo {

class Reachability {
public:
    /// Starts watching.
    explicit Reachability(Engine &engine);

    bool hasConnection = true;
    bool hasWifi = false;
    bool hasCellular = false;
    /// How long the first connection took.
    std::optional<Millis> speed;

    /// Tests the connection, for two seconds at most.
    void ping(Action done = {});

private:
    Engine &m_engine;
    Handle m_retry;
    Owner m_owner;
};

} // namespace vindolo
