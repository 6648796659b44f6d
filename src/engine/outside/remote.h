// Small clients for outside services. Each is off while its address in the settings is empty.
#pragma once

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "engine/outside/outside.h"

namespace vindolo {

/// Place search, through "geocoder".
class Geocoder {
public:
    Geocoder(Http &http, const Settings &settings) : m_http(http), m_settings(settings) {}

    bool isAvailable() const { return !m_settings.value("geocoder").isEmpty(); }
    void search(const QString &text, Owner &owner, std::function<void(std::optional<GeoPoint>)> done);

private:
    Http &m_http;
    const Settings &m_settings;
};

/// Events and screen views, to "analyticsService" under "analyticsTrackingId". Failures are dropped.
class AnalyticsTransport {
public:
    AnalyticsTransport(Http &http, const Settings &settings, const Device &device)
        : m_http(http), m_settings(settings), m_device(device)
    {}

    void init(const QString &applicationName, const QString &version);
    /// An empty label is left out.
    void event(const QString &category, const QString &action, const QString &label);
    void screen(const QString &name);

private:
    void send(QJsonObject hit);

    Http &m_http;
    const Settings &m_settings;
    const Device &m_device;
    QJsonObject m_common;
    Owner m_owner;
};

struct PushNotification {
    QString alert;
    QJsonObject custom;
};

/// Push delivery, by asking "pushService" with a request that it holds until there is news.
class PushDelivery {
public:
    PushDelivery(Clock &clock, Http &http, const Settings &settings, const Device &device)
        : m_clock(clock), m_http(http), m_settings(settings), m_device(device)
    {}

    /// Asks for this device's token; `registered` follows, and delivery starts. Does nothing on the desktop edition.
    void registerDevice();
    /// Starts delivery for a token from an earlier run.
    void listen(const QString &token);

    Signal<const QString &> registered;
    Signal<const PushNotification &> received;

private:
    bool isAvailable() const;
    void poll();

    Clock &m_clock;
    Http &m_http;
    const Settings &m_settings;
    const Device &m_device;
    QString m_token;
    QString m_cursor; ///< of the last answer
    Owner m_registering;
    Owner m_polling;
};

enum class SocialService { Facebook, Twitter };

/// The social sheet, served by the share pages "socialSharePage" and "microblogSharePage" in the browser.
/// False when that service's page is not set or cannot be opened.
bool showSocialSheet(Outside &outside, const Settings &settings, SocialService service, const QString &message,
                     const QString &link);

} // namespace vindolo
