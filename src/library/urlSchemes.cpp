/*
 * Turns a link into a payload and acts on it. decode splits off the scheme, unescapes the rest and
 * reads it either as the social network's entries or as the application's own JSON. resolve then
 * emits openQuiz for a play or a battle, or works through the social requests with consumeRequest,
 * which must be set by then.
 */
#include "library/urlSchemes.h"

#include "data/json.h"
#include "engine/net/address.h"
#include "library/utils.h"

#include <QRegularExpression>

namespace vindolo {

namespace {
std::optional<DeepLinkPayload> decodeSocial(const QString &text)
{
    const auto parsed = utils::parseUrl(text, '#');
    if (!parsed || parsed->entries.value("ref") != "notif" || !parsed->entries.contains("request_ids"))
        return std::nullopt;
    DeepLinkPayload payload{.provider = LinkProvider::Facebook, .ref = "notif"};
    static const QRegularExpression separators("[^A-Za-z0-9]+");
    // Any run of other characters separates two ids, so "12,34," gives "12" and "34" with no empty
    // id at the end.
    payload.requestIds = parsed->entries["request_ids"].split(separators, Qt::SkipEmptyParts);
    for (const auto &[key, value] : parsed->entries.asKeyValueRange()) {
        if (key != "ref" && key != "request_ids")
            payload.unknown[key] = value;
    }
    return payload;
}

std::optional<DeepLinkPayload> decodeOwn(QString text)
{
    if (text.endsWith('/')) // browsers add one to an address without a path
        text.chop(1);
    auto payload = fromJson<DeepLinkPayload>(json::decode(text.toUtf8()));
    if (!payload)
        return std::nullopt;
    // A play needs a quiz id, a battle both a quiz id and a battle id; other actions pass without
    // either.
    const bool isBattle = payload->action == WallAction::Battle;
    if (((isBattle || payload->action == WallAction::Play) && payload->quizId.isEmpty())
        || (isBattle && payload->battleId.isEmpty()))
        return std::nullopt;
    payload->provider = LinkProvider::Vindolo;
    return payload;
}
} // namespace

std::optional<DeepLinkPayload> UrlSchemes::decode(const QString &link, const QString &socialAppId)
{
    static const QRegularExpression schemeForm("(?<![A-Za-z0-9])[A-Za-z0-9]++://");
    const QString scheme = schemeForm.match(link).captured();
    if (scheme.isEmpty())
        return std::nullopt;
    const QString rest = urlUnescape(QString(link).remove(scheme));
    return scheme == "fb" + socialAppId + "://" ? decodeSocial(rest) : decodeOwn(rest);
}

void UrlSchemes::resolve(const DeepLinkPayload &payload)
{
    if (payload.provider != LinkProvider::Facebook) {
        if (payload.action == WallAction::Play || payload.action == WallAction::Battle)
            openQuiz.emit(payload);
    } else if (m_storage.user().usesSocialNetwork()) {
        consumeRequests(payload.requestIds);
    } else {
        m_ui.dialogs.alertText("alert_notice", utils::upperFirst(m_ui.text("fb_notif_sign_in")));
    }
}

void UrlSchemes::resolvePending()
{
    // The storage is emptied before the payload is acted on, so a handler that looks there finds
    // no pending link.
    if (const auto payload = std::exchange(m_storage.scheme, std::nullopt))
        resolve(*payload);
}

void UrlSchemes::consumeRequests(QStringList ids)
{
    if (ids.isEmpty())
        return;
    const QString first = ids.takeFirst();
    // The next request starts when this one calls back, so they run strictly one after another; a
    // callback that never came would leave the rest untouched.
    consumeRequest(first, [this, ids] { consumeRequests(ids); });
}

} // namespace vindolo
