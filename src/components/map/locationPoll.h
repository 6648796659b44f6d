// Asks the device where it is, once a second, until it knows or has failed often enough.
#pragma once

#include "library/ui.h"

namespace vindolo {

/// A poll ends with this object.
class LocationPoll {
public:
    using Done = std::function<void(std::optional<GeoPoint>)>;

    LocationPoll(Ui &ui, int tries);
    ~LocationPoll();

    bool isAvailable() const { return m_locator != nullptr; }
    /// The fix read last, when that was a good one.
    std::optional<GeoPoint> lastFix() const { return m_lastFix; }
    /// Replaces a poll that is still running. Calls back at once on a device without location events.
    void start(bool showsIndicator, Done done);

private:
    void attempt(int number, const Done &done);
    void offerSettings(const Done &done);
    void setIndicator(bool on);

    Ui &m_ui;
    int m_tries;
    std::unique_ptr<Locator> m_locator;
    std::optional<GeoPoint> m_lastFix;
    bool m_showsIndicator = false;
    Owner m_owner;
};

} // namespace vindolo
