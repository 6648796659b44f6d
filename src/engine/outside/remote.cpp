/*
 * Talks to web services through the shared Http client: place search, usage hits, push
 * notifications and share pages. Push runs as a loop: registerDevice obtains a token, listen
 * starts polling for it, and each answered poll arms the next one through the clock. A failed
 * reply yields no point, no token or no notifications, and the polling goes on after a longer
 * pause.
 */
#include "engine/outside/remote.h"

#include "engine/net/address.h"

#include <QJsonArray>

namespace vindolo {

namespace {
constexpr auto pollTimeout = 60s;
constexpr auto pollPause = 200ms;
constexpr auto pollRetry = 15s;
} // namespace

void Geocoder::search(const QString &text, Owner &owner, std::function<void(std::optional<GeoPoint>)> done)
{
    const QString address = withQuery(m_settings.value("geocoder") + "search", {{"q", text}, {"format", "json"}});
    m_http.send({.address = address}, owner, [done = std::move(done)](const HttpResponse &response) {
        // Indexing anything but a filled array gives undefined, which fails both conversions
        // below, so a search without a match ends as nullopt.
        const QJsonValue place = response.json()[0];
        bool hasLatitude = false;
        bool hasLongitude = false;
        // Going through a variant accepts the number 51.5 as well as the text "51.5".
        const GeoPoint point{place["lat"].toVariant().toDouble(&hasLatitude),
                             place["lon"].toVariant().toDouble(&hasLongitude)};
        const bool isOnEarth =
            hasLatitude && hasLongitude && std::abs(point.latitude) <= 90 && std::abs(point.longitude) <= 180;
        done(response.isSuccess() && isOnEarth ? std::optional(point) : std::nullopt);
    });
}

// Until this has run, the tracking id in m_common is empty and send drops the hits.
void AnalyticsTransport::init(const QString &applicationName, const QString &version)
{
    m_common = {{"tracking_id", m_settings.value("analyticsTrackingId")},
                {"client_id", m_device.id},
                {"application", applicationName},
                {"version", version}};
}

void AnalyticsTransport::event(const QString &category, const QString &action, const QString &label)
{
    QJsonObject hit{{"type", "event"}, {"category", category}, {"action", action}};
    if (!label.isEmpty())
        hit["label"] = label;
    send(hit);
}

void AnalyticsTransport::screen(const QString &name)
{
    send({{"type", "screen"}, {"name", name}});
}

void AnalyticsTransport::send(QJsonObject hit)
{
    const QString service = m_settings.value("analyticsService");
    if (service.isEmpty() || m_common.value("tracking_id").toString().isEmpty())
        return;
    // The common fields are added last, so they win over a field of the same name in the hit.
    for (auto field = m_common.constBegin(); field != m_common.constEnd(); ++field)
        hit[field.key()] = field.value();
    m_http.send(jsonRequest("POST", service + "collect", hit), m_owner);
}

bool PushDelivery::isAvailable() const
{
    return !m_device.isDesktop() && !m_settings.value("pushService").isEmpty();
}

void PushDelivery::registerDevice()
{
    if (!isAvailable())
        return;
    // Calls off a registration still under way, so that two answers do not compete.
    m_registering.release();
    m_http.send(jsonRequest("POST", m_settings.value("pushService") + "devices", {{"device_id", m_device.id}}),
                m_registering, [this](const HttpResponse &response) {
                    const QString token = response.json()["token"].toString();
                    if (!response.isSuccess() || token.isEmpty())
                        return;
                    listen(token);
                    registered.emit(token);
                });
}

void PushDelivery::listen(const QString &token)
{
    // The exchange stores the new token and returns the former one. Being given the same token
    // again leaves the running poll and its cursor alone.
    if (!isAvailable() || token.isEmpty() || std::exchange(m_token, token) == token)
        return;
    // Ends the former token's request or waiting timer; the cursor cleared next belonged to that
    // token as well.
    m_polling.release();
    m_cursor.clear();
    poll();
}

void PushDelivery::poll()
{
    // The cursor acknowledges the last answer. Until it does, the service keeps what that answer held, so the poll that
    // Qt sends again when an answer is lost gets it once more.
    const QString address = withQuery(
        m_settings.value("pushService") + "devices/" + urlEscape(m_token) + "/notifications", {{"cursor", m_cursor}});
    m_http.send({.address = address, .timeout = pollTimeout, .isLongPoll = true}, m_polling,
                [this](const HttpResponse &response) {
                    const QJsonValue news = response.isSuccess() ? response.json()["notifications"] : QJsonValue();
                    // A timeout counts as the ordinary end of a poll without news, so the next
                    // follows after 200 ms. Other failures, and a reply without a list, wait 15 s
                    // and keep the old cursor.
                    const bool isWell = news.isArray() || response.error == HttpResponse::Error::Timeout;
                    if (news.isArray())
                        m_cursor = response.json()["cursor"].toString();
                    // Armed before the signals go out, so that a listener that calls listen with a
                    // new token cancels this timer too. Armed afterwards, it would run a second
                    // loop beside the new one.
                    m_clock.after(isWell ? pollPause : pollRetry, m_polling, [this] { poll(); });
                    for (const QJsonValue entry : news.toArray())
                        received.emit({entry["alert"].toString(), entry["custom"].toObject()});
                });
}

bool showSocialSheet(Outside &outside, const Settings &settings, SocialService service, const QString &message,
                     const QString &link)
{
    // With the share page unset, the address is left without a scheme and openAddress answers
    // false.
    if (service == SocialService::Facebook)
        return outside.openAddress(
            withQuery(settings.value("socialSharePage") + "sharer.php", {{"u", link}, {"quote", message}}));
    return outside.openAddress(withQuery(settings.value("microblogSharePage") + "intent/tweet", {{"text", message}}));
}

} // namespace vindolo
