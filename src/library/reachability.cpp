/*
 * Keeps the result of the latest ping in public fields. Pings come from the start-up timer, from
 * each network change, from callers and, after a failure, from a retry timer that goes on until a
 * ping succeeds. A caller's callback runs after the fields are updated, whether or not the host
 * was reached.
 */
#include "library/reachability.h"

namespace vindolo {

namespace {
constexpr auto pingTimeout = 2s;
constexpr auto retryPause = 3s; // the system does not tell when a single host comes back
constexpr auto watchDelay = 4s; // following the system's reports loads a library, which start-up need not wait for
} // namespace

Reachability::Reachability(Engine &engine) : m_engine(engine)
{
    engine.network.changed.connect(m_owner, [this] { ping(); });
    engine.clock.after(watchDelay, m_owner, [this] { m_engine.network.watch(); });
    engine.clock.after(0ms, m_owner, [this] { ping(); });
}

void Reachability::ping(Action done)
{
    const QString site = m_engine.settings.value("webSite");
    // The endpoint stands in as the host to test when no web site is configured.
    m_engine.network.ping(site.isEmpty() ? m_engine.settings.value("endpoint") : site, pingTimeout, m_owner,
                          [this, done = std::move(done)](const NetworkStatus::Report &report) {
                              hasConnection = report.isReachable;
                              hasWifi = report.isWifi;
                              hasCellular = report.isCellular;
                              // Pings from different sources can overlap, so each result first
                              // drops the pending retry; otherwise several retry chains could run
                              // side by side.
                              m_retry.cancel();
                              if (hasConnection) {
                                  // Keeps the time of the first success, and later pings leave it
                                  // alone.
                                  speed = speed.value_or(report.connectTime);
                                  m_engine.alerts.setSystemActivityIndicator(false);
                              } else {
                                  m_retry = m_engine.clock.after(retryPause, m_owner, [this] { ping(); });
                              }
                              if (done)
                                  done();
                          });
}

} // namespace vindolo
