/*
 * Reads the device's position on a timer and calls back with a point or with nothing. Each attempt
 * schedules the next until a good fix, a lasting refusal or the last try ends the chain. The
 * timers and the dialog share m_owner, which start() releases to drop an earlier poll.
 */
#include "components/map/locationPoll.h"

namespace vindolo {

namespace {
constexpr auto period = 1000ms;
constexpr int triesBeforeAsking = 3;
} // namespace

LocationPoll::LocationPoll(Ui &ui, int tries) : m_ui(ui), m_tries(tries), m_locator(ui.engine.outside.openLocator()) {}

LocationPoll::~LocationPoll()
{
    // The indicator belongs to the system and would stay on after a poll cut short.
    setIndicator(false);
}

void LocationPoll::setIndicator(bool on)
{
    if (std::exchange(m_showsIndicator, on) != on)
        m_ui.engine.alerts.setSystemActivityIndicator(on);
}

void LocationPoll::start(bool showsIndicator, Done done)
{
    m_owner.release();
    if (!m_locator)
        return done({});
    setIndicator(showsIndicator);
    attempt(1, done);
}

void LocationPoll::attempt(int number, const Done &done)
{
    m_ui.clock.after(period, m_owner, [this, number, done] {
        const LocationFix fix = m_locator->latest();
        // A default point counts as no fix yet, even without an error.
        const bool isGood = fix.errorCode == LocationFix::None && fix.point != GeoPoint();
        m_lastFix = isGood ? std::optional(fix.point) : std::nullopt;
        // Refusals on tries 1 and 2 are retried, and the third asks the user. With m_tries at 2
        // the poll ends before it would ask.
        const bool isRefused = fix.errorCode == LocationFix::Refused && number >= triesBeforeAsking;
        if (!isGood && !isRefused && number < m_tries)
            return attempt(number + 1, done);
        setIndicator(false);
        isRefused ? offerSettings(done) : done(m_lastFix);
    });
}

void LocationPoll::offerSettings(const Done &done)
{
    m_ui.dialogs.ask("alert_notice", "allow_location_instructions_ios", {"cancel", "ios_settings"}, m_owner,
                     [this, done](int button) {
                         if (button == 0)
                             return done({});
                         m_ui.engine.outside.openAddress(appSettingsAddress);
                         m_ui.clock.after(500ms, m_owner, [done] { done({}); });
                     });
}

} // namespace vindolo
