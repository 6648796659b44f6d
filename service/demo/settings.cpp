/*
 * Answers one GET address with a JSON document holding two groups of settings, "production" and
 * "development". Both come from the same helper and differ only in the analytics tracking id.
 * Nothing is stored: the addresses are put together for each call from the origin of the incoming
 * request, so they follow whatever origin the client used.
 */
#include "demo/settings.h"

namespace vindolo::service::demo {
namespace {

// The paths are joined to the origin with nothing in between, so a path added here has to bring
// its own leading slash.
constexpr std::pair<const char *, const char *> paths[] = {
    {"endpoint", apiPrefix},
    {"webSite", ""},
    {"shareUrl", "/quiz/"},
    {"accountSite", "/account/"},
    {"teacherForum", "/forum/"},
    {"pushService", "/push/"},
    {"socialNetwork", "/social/"},
    {"socialGraph", "/social/graph/"},
    {"socialSharePage", "/social/"},
    {"microblogSharePage", "/microblog/"},
    {"analyticsService", "/analytics/"},
    {"supportService", "/support/"},
    {"imageSearch", "/images/"},
    {"geocoder", "/places/"},
    {"iosStore", "/download/ios"},
    {"androidStore", "/download/android"},
    {"macStore", "/download/mac"},
};

QJsonObject settingsFor(const QString &origin, const QString &trackingId)
{
    QJsonObject settings{{"socialAppId", setting::socialAppId},
                         {"socialPlayObjectId", "7421"},
                         {"socialBattleObjectId", "7422"},
                         {"socialStaticHost", "static.social.invalid"},
                         {"analyticsTrackingId", trackingId},
                         {"supportCredential", setting::supportCredential},
                         {"imageSearchKey", setting::imageSearchKey},
                         {"imageSearchEngine", "samples"},
                         // Repeats of a request with the same idempotency key get the first answer.
                         {"idempotencyKeys", "honoured"}};
    // Runs after the fixed entries, so a key present in both places would end up with the address.
    // "shareUrl" becomes the origin followed by "/quiz/".
    for (const auto &[key, path] : paths)
        settings[key] = origin + path;
    return settings;
}

} // namespace

void mountSettings(Service &service)
{
    service.router().add("GET", "/settings.json", [](const Request &request) {
        return Response::json(QJsonObject{{"production", settingsFor(request.origin, "demo-production")},
                                          {"development", settingsFor(request.origin, "demo-development")}});
    });
}

} // namespace vindolo::service::demo
