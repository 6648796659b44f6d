/*
 * Passes user actions and screen names to the engine's analytics, leaving out empty ones; init
 * must run for screens to be tracked by themselves.
 */
#include "library/googleAnalytics.h"

namespace vindolo {

void GoogleAnalytics::init()
{
    if (!isEnabled)
        return;
    if (!m_engine.device.isSimulator) // a transport that was never started sends nothing
        m_engine.analytics.init("Vindolo", m_version);
    // While the connection is active, another init adds none, so a shown screen is not reported
    // twice.
    if (trackScreens && !m_tracking.isActive())
        m_tracking = m_engine.scenes.didShow.connect(m_owner, [this](const QString &name) { screen(name); });
}

void GoogleAnalytics::track(const QString &action, const QString &label)
{
    if (isEnabled && !action.isEmpty())
        m_engine.analytics.event("userAction", action, label);
}

void GoogleAnalytics::screen(const QString &name)
{
    if (!name.isEmpty())
        m_engine.analytics.screen(name);
}

} // namespace vindolo
