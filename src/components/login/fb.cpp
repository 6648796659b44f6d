/*
 * Talks to the social network through the engine and hands typed results to callbacks. Signing in
 * is a chain: the login yields an access token, the token's profile is read, and both go to the
 * web service, which supplies the user. A step that fails ends the chain with an empty result.
 */
#include "components/login/fb.h"

#include "data/fileNames.h"
#include "library/ui.h"
#include "ws/connect.h"
#include "ws/request.h"

namespace vindolo {

using ws::decoded;
using ws::tell;

void Fb::signIn(Owner &owner, const ws::Reply<User> &done)
{
    if (!m_ui.reachability.hasConnection) {
        m_ui.dialogs.alert("warning", "you_need_network_connection");
        return tell(done, std::nullopt);
    }
    if (!m_ui.engine.social.isAvailable()) {
        m_ui.alertNotSupported(provider::facebook);
        return tell(done, std::nullopt);
    }
    // The owner is captured by reference because the later steps of the chain need it too, so it
    // must outlive the login; `done` is copied.
    m_ui.engine.social.login({"email", "user_friends"}, owner, [=, this, &owner](const QString &accessToken) {
        if (accessToken.isEmpty())
            return tell(done, std::nullopt);
        exchange(accessToken, owner, done);
    });
}

void Fb::exchange(const QString &accessToken, Owner &owner, const ws::Reply<User> &done)
{
    m_ui.engine.social.request("GET", "me", {}, owner, [=, this, &owner](const QJsonValue &reply) {
        if (const auto profile = decoded<SocialProfile>(reply))
            m_connect.facebook(accessToken, *profile, owner, done);
        else
            tell(done, std::nullopt);
    });
}

void Fb::signOut()
{
    m_ui.engine.social.logout();
}

void Fb::getFriends(bool appUsersOnly, int limit, Owner &owner, const ws::Reply<SocialFriendList> &done)
{
    // The limit is sent for invitable friends alone: (true, 25) asks for "me/friends" without
    // parameters, (false, 25) for "me/invitable_friends" with limit=25.
    m_ui.engine.social.request("GET", appUsersOnly ? "me/friends" : "me/invitable_friends",
                               appUsersOnly ? Query() : Query{{"limit", QString::number(limit)}}, owner,
                               [done](const QJsonValue &reply) { tell(done, decoded<SocialFriendList>(reply)); });
}

void Fb::getMoreFriends(const QString &next, Owner &owner, const ws::Reply<SocialFriendList> &done)
{
    // `next` is a complete address, so it goes out as a plain HTTP request, and the status has to
    // be checked here before the body is decoded.
    m_ui.engine.http.send({.address = next}, owner, [done](const HttpResponse &response) {
        tell(done, ws::isSuccess(response) ? decoded<SocialFriendList>(response.json()) : std::nullopt);
    });
}

void Fb::invite(const SocialInvitation &invitation, Owner &owner, const ws::Done &done)
{
    if (!m_ui.engine.social.isAvailable()) {
        m_ui.alertNotSupported(provider::facebook);
        return tell(done, false);
    }
    // isOwnChannel is tested first and wins over isShare in the choice of message; the object id
    // below depends on isShare alone.
    const auto *message = invitation.isOwnChannel ? "fb_share_own_message"
                          : invitation.isShare    ? "fb_share_message"
                                                  : "fb_battle_message";
    const Query parameters{
        {"title", "Vindolo"},
        {"message", m_ui.text(message)},
        {"to", invitation.to.join(", ")},
        {"data", QString::fromUtf8(json::encode(toJson(invitation.data)))},
        {"action_type", "send"},
        {"object_id", m_ui.engine.settings.value(invitation.isShare ? "socialPlayObjectId" : "socialBattleObjectId")}};
    // The dialog answers with text. An outcome without "request=" in it, such as an empty one,
    // counts as not sent.
    m_ui.engine.social.showDialog("apprequests", parameters, owner,
                                  [done](const QString &outcome) { tell(done, outcome.contains("request=")); });
}

void Fb::processIncomingRequest(const QString &requestId, Owner &owner, const ws::Reply<AppRequestData> &done)
{
    if (requestId.isEmpty())
        return tell(done, std::nullopt);
    // invite() packs its data as JSON inside a string, so the reply's "data" field is read as text
    // and decoded a second time.
    m_ui.engine.social.request("GET", pathSegment(requestId), {}, owner, [done](const QJsonValue &request) {
        tell(done, decoded<AppRequestData>(json::decode(request["data"].toString().toUtf8())));
    });
}

void Fb::deleteRequest(const QString &requestId, Owner &owner, const ws::Done &done)
{
    // An empty id would leave the path with no request to name, so it fails before the network is
    // asked.
    if (requestId.isEmpty())
        return tell(done, false);
    m_ui.engine.social.request("DELETE", pathSegment(requestId), {}, owner,
                               [done](const QJsonValue &reply) { tell(done, ws::isContent(reply)); });
}

} // namespace vindolo
