/*
 * Decides what the application does with an address from the web page, and exchanges data with the
 * page through addresses. linkFor() separates the site's own addresses, which siteLink() sorts by
 * path, from foreign ones, which never load in the view. messageIn() and introduced() make the
 * same host check, so messages are taken from, and the token given to, the site's own addresses
 * only.
 */
#include "components/taker/webLinks.h"

#include "engine/net/address.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace vindolo {

namespace {
using Kind = WebLink::Kind;
constexpr int quizIdLength = 6;
constexpr QLatin1StringView channelsPath{"/quizzes/"};

WebLink siteLink(const QString &address, const WebSite &site)
{
    const QUrl url(address);
    const QString path = url.path();
    // What follows the prefix is the channel: "/quizzes/music" gives the library with the subject
    // "music".
    if (path.startsWith(channelsPath))
        return {Kind::Library, path.mid(channelsPath.size())};
    if (path.startsWith("/quizlibrary"))
        return {Kind::Library};
    if (path.startsWith("/quizcreator") || address.contains("/login"))
        return {Kind::Channel};
    if (path.startsWith("/legal"))
        return {Kind::Browser};

    // Every edition of the application counts, and they differ only in the last component of their identifiers.
    const bool isForUs = address.contains("app_id=" + site.packageId.section('.', 0, -2));
    // The id is the last six characters of the path, so "/quiz/rivers-abc123" gives "abc123". An
    // address that carries the app_id outside its query, say in the fragment, and has no query is
    // ignored.
    if (path.startsWith("/quiz/") && !address.contains("/result/") && isForUs)
        return url.hasQuery() ? WebLink{Kind::Quiz, path.right(quizIdLength)} : WebLink{Kind::Ignore};
    // The bare front page opens in the browser; with a query or a fragment it loads in the view,
    // like the site's remaining pages.
    return {path == "/" && !url.hasQuery() && !url.hasFragment() ? Kind::Browser : Kind::Load};
}
} // namespace

WebLink linkFor(const QString &address, const WebSite &site)
{
    if (address.isEmpty() || address == "about:blank")
        return {Kind::Ignore};
    if (isSameHost(address, site.address))
        return siteLink(address, site);
    if (address.contains("utm_campaign=why_not_make_the_next_quiz"))
        return {Kind::Channel};
    // QUrl gives the host in lower case, so the setting is lowered to match. Without the check for
    // an empty setting, every address that has no host would count as static.
    const bool isStatic = !site.socialStaticHost.isEmpty() && QUrl(address).host() == site.socialStaticHost.toLower();
    return {isStatic ? Kind::Ignore : Kind::Browser};
}

std::optional<WebPageMessage> messageIn(const QString &address, const WebSite &site)
{
    if (!address.contains('#') || !isSameHost(address.section('#', 0, 0), site.address))
        return std::nullopt;
    // Unescaped twice because the JSON may arrive escaped twice: "%257B" becomes "%7B" and then
    // "{". The section runs from the first '#' to the end, so further ones stay in the text.
    const auto document = QJsonDocument::fromJson(urlUnescape(urlUnescape(address.section('#', 1))).toUtf8());
    if (!document.isObject())
        return std::nullopt;
    // "speak" wins when both keys are present. A missing "battle_id" gives an empty id, which
    // means sharing the quiz without a battle.
    if (document.object().contains("speak"))
        return WebPageMessage{.speak = document["speak"].toString()};
    return WebPageMessage{.battleId = document["battle_id"].toString()};
}

QString introduced(const QString &address, const WebSite &site, const QString &token, bool speaks,
                   const QString &version)
{
    if (!isSameHost(address, site.address))
        return address;
    // The query carries the user's token, so the host check has to come before this.
    return withQuery(address, {{"authentication_token", token},
                               {"speak", speaks ? "true" : "false"},
                               {"app_id", site.packageId},
                               {"app_version", version}});
}

} // namespace vindolo
