// The web-analytics client: what the user does, and which screens are shown. Nothing is sent from the simulator.
#pragma once

#include "engine/engine.h"

namespace vindolo {

class GoogleAnalytics {
public:
    GoogleAnalytics(Engine &engine, QString version) : m_engine(engine), m_version(std::move(version)) {}

    bool isEnabled = true;
    bool trackScreens = true;

    /// Starts the transport and, once a run, screen tracking.
    void init();
    void track(const QString &action, const QString &label = {});
    void screen(const QString &name);

private:
    Engine &m_engine;
    QString m_version;
    Handle m_tracking;
    Owner m_owner;
};

} // namespace vindolo
